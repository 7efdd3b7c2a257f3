#include "platform/fs/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/fs/Machine.h"

namespace lorvane::fs {

bool HoldInstanceLock(std::string_view program) {
  // The descriptor stays open (and the lock held) for the rest of the process.
  static int held = -1;
  if (held >= 0) return true;
  std::filesystem::path file;
  try {
    file = Machine::Current().Root() / (".instance-" + std::string(program) + ".lock");
  } catch (const std::exception&) {
    return false;
  }
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return false;
  }
  held = fd;
  return true;
}

}  // namespace lorvane::fs
