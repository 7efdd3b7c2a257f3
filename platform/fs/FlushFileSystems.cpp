// One flush per file system for everything a run wrote, in place of one per file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

bool FlushFileSystems(const std::vector<std::string>& folders) {
  std::set<dev_t> flushed;
  bool all = true;
  for (const std::string& folder : folders) {
    const auto host = ToHostPath(folder);
    if (!host) continue;
    UniqueFd fd(::open(host->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) continue;
    if (!flushed.insert(st.st_dev).second) continue;
    if (::syncfs(fd.Get()) != 0) all = Fail();
  }
  return all;
}

}  // namespace lorvane::fs
