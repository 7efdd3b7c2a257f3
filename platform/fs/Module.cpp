// The running program: its Windows path and its hold against deletion.
#include <fcntl.h>

#include "platform/fs/FileLock.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {

std::string ModuleFileName() {
  try {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    return Machine::Current().WinPath(exe).value_or(std::string());
  } catch (const std::exception&) {
    return {};
  }
}

std::string ModuleFolder() {
  const std::string self = ModuleFileName();
  const std::size_t slash = text::FindLast(self, '\\');
  return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

void HoldRunningProgram() {
  // The descriptor stays open, and the shared lock held, until the process ends.
  static const int held = [] {
    const int fd = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) (void)FileLock::LockDescriptor(fd, FileLock::Mode::Shared, FileLock::kWaitForever);
    return fd;
  }();
  (void)held;
}

}  // namespace lorvane::fs
