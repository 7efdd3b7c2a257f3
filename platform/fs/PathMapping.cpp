// Windows paths of the machine to host paths and back.
#include <sys/stat.h>

#include <algorithm>

#include "platform/fs/FolderNames.h"
#include "platform/fs/HostNames.h"
#include "platform/fs/Machine.h"
#include "platform/fs/WinPathParts.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

bool EntryExists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// folder/name as std::filesystem::path's "/" writes it.
std::string Joined(std::string folder, std::string_view name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += name;
  return folder;
}

// The name on disk of the entry of folder that a Windows name denotes: the exact name when it
// exists, else the first (in byte order) whose GBK name equals it ignoring ASCII case.
// exactMissing: the exact name was just looked up and is not there.
std::optional<std::string> FindEntry(FolderNames& names, const std::string& folder,
                                     std::string_view gbkName, const std::string& hostName,
                                     bool exactMissing) {
  if (!exactMissing && EntryExists(Joined(folder, hostName))) return hostName;
  return names.Find(folder, gbkName);
}

struct ExactPrefix {
  std::size_t count = 0;      // leading names that exist exactly as they are
  bool nextMissing = false;   // the name after them was looked up exactly and is missing
};

// All names or all but the last, when one lstat says they exist (the walk would take the exact
// names there too); else none is known.
ExactPrefix FindExactPrefix(const std::string& folder, const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string path = folder;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) path = Joined(std::move(path), names[i]);
  if (EntryExists(Joined(path, names.back()))) return {names.size(), false};
  if (names.size() == 1) return {0, true};
  return EntryExists(path) ? ExactPrefix{names.size() - 1, true} : ExactPrefix{};
}

// path made absolute and free of "." and "..", its folder with symbolic links resolved.
std::filesystem::path ComparableHostPath(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path normal = std::filesystem::absolute(path, ec).lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  if (normal == normal.root_path()) return normal;
  const auto folder = std::filesystem::weakly_canonical(normal.parent_path(), ec);
  return ec ? normal : folder / normal.filename();
}

// The components of path below folder, or nothing when folder does not hold path.
std::optional<std::vector<std::string>> ComponentsBelow(const std::filesystem::path& path,
                                                        const std::filesystem::path& folder) {
  auto p = path.begin();
  for (const auto& part : folder) {
    if (part.empty()) continue;
    if (p == path.end() || *p != part) return std::nullopt;
    ++p;
  }
  std::vector<std::string> below;
  for (; p != path.end(); ++p) {
    if (!p->empty()) below.push_back(p->string());
  }
  return below;
}

}  // namespace

std::optional<std::filesystem::path> Machine::HostPath(std::string_view winPath) const {
  const auto parts = SplitWinPath(winPath);
  if (!parts) return std::nullopt;
  const auto drive = drives_.find(parts->drive);
  if (drive == drives_.end()) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(parts->components.size());
  for (const auto& component : parts->components) {
    auto hostName = HostNameOf(component);
    if (!hostName) return std::nullopt;
    names.push_back(std::move(*hostName));
  }
  std::string host = drive->second.hostFolder.native();
  const ExactPrefix exact = FindExactPrefix(host, names);
  for (std::size_t i = 0; i < exact.count; ++i) host = Joined(std::move(host), names[i]);
  bool existing = true;  // host exists so far; below a missing folder nothing is looked up
  for (std::size_t i = exact.count; i < names.size(); ++i) {
    const bool exactMissing = i == exact.count && exact.nextMissing;
    std::optional<std::string> found;
    if (existing) found = FindEntry(*names_, host, parts->components[i], names[i], exactMissing);
    existing = found.has_value();
    host = Joined(std::move(host), found ? *found : names[i]);
  }
  return std::filesystem::path(std::move(host));
}

void Machine::NoteCreated(const std::filesystem::path& hostPath) const {
  names_->NoteCreated(hostPath);
}

void Machine::NoteRemoved(const std::filesystem::path& hostPath) const {
  names_->NoteRemoved(hostPath);
}

void Machine::NoteRenamed(const std::filesystem::path& from,
                          const std::filesystem::path& to) const {
  names_->NoteRenamed(from, to);
}

std::optional<std::string> Machine::WinPath(const std::filesystem::path& hostPath) const {
  const auto path = ComparableHostPath(hostPath);
  std::optional<std::vector<std::string>> best;
  char bestLetter = 0;
  std::ptrdiff_t bestDepth = -1;
  for (const auto& [letter, drive] : drives_) {
    const auto folder = ComparableHostPath(drive.hostFolder);
    auto below = ComponentsBelow(path, folder);
    const auto depth = std::distance(folder.begin(), folder.end());
    if (below && depth > bestDepth) {
      best = std::move(below);
      bestLetter = letter;
      bestDepth = depth;
    }
  }
  if (!best) return std::nullopt;
  std::string win{bestLetter, ':', '\\'};
  for (std::size_t i = 0; i < best->size(); ++i) {
    const auto name = WinNameOf((*best)[i]);
    if (!name) return std::nullopt;
    if (i > 0) win += '\\';
    win += *name;
  }
  return win;
}

}  // namespace lorvane::fs
