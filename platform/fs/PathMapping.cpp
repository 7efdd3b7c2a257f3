// Windows paths of the machine to host paths and back.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/fs/FolderNames.h"
#include "platform/fs/HostNames.h"
#include "platform/fs/Machine.h"
#include "platform/fs/WinPathParts.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// What the file functions need to know of an entry, in the one look that finds it.
constexpr unsigned kSeenMask = STATX_BASIC_STATS | STATX_BTIME;

bool EntryExists(const std::string& path, std::optional<struct statx>* seen = nullptr) {
  struct statx sx {};
  if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, kSeenMask, &sx) != 0) return false;
  if (seen) *seen = sx;
  return true;
}

// folder/name as std::filesystem::path's "/" writes it.
std::string Joined(std::string folder, std::string_view name) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += name;
  return folder;
}

// The name on disk of the entry of folder that a Windows name denotes: the exact name when it
// exists, else the first (in byte order) whose GBK name equals it ignoring ASCII case.
std::optional<std::string> FindEntry(FolderNames& names, const std::string& folder,
                                     std::string_view gbkName, const std::string& hostName) {
  if (EntryExists(Joined(folder, hostName))) return hostName;
  return names.Find(folder, gbkName).name;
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

// A Windows path's components as host names under its drive's folder, every name as it is
// written; nothing when the drive does not exist or a name has no host form.
struct WrittenPath {
  WinPathParts parts;
  std::string root;  // the drive's host folder
  std::vector<std::string> names;
};

std::optional<WrittenPath> Written(const std::map<char, Drive>& drives, std::string_view winPath) {
  auto parts = SplitWinPath(winPath);
  if (!parts) return std::nullopt;
  const auto drive = drives.find(parts->drive);
  if (drive == drives.end()) return std::nullopt;
  std::vector<std::string> names;
  names.reserve(parts->components.size());
  for (const auto& component : parts->components) {
    auto hostName = HostNameOf(component);
    if (!hostName) return std::nullopt;
    names.push_back(std::move(*hostName));
  }
  return WrittenPath{std::move(*parts), drive->second.hostFolder.native(), std::move(names)};
}

}  // namespace

std::optional<std::string> Machine::WrittenHostPath(std::string_view winPath) const {
  auto written = Written(drives_, winPath);
  if (!written) return std::nullopt;
  std::string host = std::move(written->root);
  for (const std::string& name : written->names) host = Joined(std::move(host), name);
  return host;
}

std::optional<std::filesystem::path> Machine::HostPath(std::string_view winPath) const {
  auto resolved = Resolve(winPath);
  if (!resolved) return std::nullopt;
  return std::move(resolved->host);
}

std::optional<ResolvedPath> Machine::Resolve(std::string_view winPath) const {
  const auto written = Written(drives_, winPath);
  if (!written) return std::nullopt;
  const auto& [parts, root, names] = *written;
  // Most paths exist as they are written, or all but their last name does: one statx, or one
  // statx and one look at the folder's kept names, settles them.
  std::string folder = root;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) folder = Joined(std::move(folder), names[i]);
  const std::string exact = names.empty() ? folder : Joined(folder, names.back());
  if (ResolvedPath resolved{exact, true, {}}; EntryExists(exact, &resolved.seen)) return resolved;
  if (!names.empty()) {
    const auto last = names_->Find(folder, parts.components.back());
    if (last.folderRead) {
      // A name that folds alike is confirmed, as the kept names are only as fresh as a change
      // time can tell.
      ResolvedPath resolved{exact, false, {}};
      if (last.name && EntryExists(Joined(folder, *last.name), &resolved.seen)) {
        resolved.host = Joined(folder, *last.name);
        resolved.exists = true;
      }
      return resolved;
    }
  }
  // A folder on the way is missing or named otherwise: walk name by name.
  std::string host = root;
  bool existing = true;  // host exists so far; below a missing folder nothing is looked up
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::optional<std::string> found;
    if (existing) found = FindEntry(*names_, host, parts.components[i], names[i]);
    existing = found.has_value();
    host = Joined(std::move(host), found ? *found : names[i]);
  }
  ResolvedPath resolved{host, false, {}};
  resolved.exists = existing && EntryExists(host, &resolved.seen);
  return resolved;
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
