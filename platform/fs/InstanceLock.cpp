#include "platform/fs/InstanceLock.h"

#include <optional>
#include <string>

#include "platform/fs/FileLock.h"
#include "platform/fs/Machine.h"

namespace lorvane::fs {

bool HoldInstanceLock(std::string_view program) {
  // Kept (and the lock held) for the rest of the process.
  static std::optional<FileLock> held;
  if (held) return true;
  std::filesystem::path file;
  try {
    file = Machine::Current().Root() / (".instance-" + std::string(program) + ".lock");
  } catch (const std::exception&) {
    return false;
  }
  auto lock = FileLock::Acquire(file, FileLock::Mode::Exclusive, FileLock::kNoWait);
  if (!lock) return false;
  held = std::move(*lock);
  return true;
}

}  // namespace lorvane::fs
