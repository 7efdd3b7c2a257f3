// Windows paths of the machine to host paths and back.
#include <sys/stat.h>

#include <algorithm>

#include "platform/fs/HostNames.h"
#include "platform/fs/Machine.h"
#include "platform/fs/WinPathParts.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

bool HostEntryExists(const std::filesystem::path& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The name on disk of the entry of folder that a Windows name denotes: the exact name when it
// exists, else the first (in byte order) whose GBK name equals it ignoring ASCII case.
std::optional<std::string> FindEntry(const std::filesystem::path& folder, std::string_view gbkName,
                                     const std::string& hostName) {
  if (HostEntryExists(folder / hostName)) return hostName;
  std::optional<std::string> best;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    const auto winName = WinNameOf(name);
    if (winName && text::EqualsNoCase(*winName, gbkName) && (!best || name < *best))
      best = std::move(name);
  }
  return best;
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
  std::filesystem::path host = drive->second.hostFolder;
  bool existing = true;  // host exists so far; below a missing folder nothing is looked up
  for (const auto& component : parts->components) {
    const auto hostName = HostNameOf(component);
    if (!hostName) return std::nullopt;
    std::optional<std::string> found;
    if (existing) found = FindEntry(host, component, *hostName);
    existing = found.has_value();
    host /= found ? *found : *hostName;
  }
  return host;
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
