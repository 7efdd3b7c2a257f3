// Folders, drives and the machine's own folders.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs/Files.h"
#include "platform/fs/HostStatus.h"
#include "platform/fs/LastError.h"

namespace lorvane::fs {
namespace {

template <typename Get>
std::string MachineFolder(Get get) {
  try {
    return get(Machine::Current());
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

bool CreateFolder(std::string_view path) {
  const auto host = ToHostPath(path);
  if (!host) return false;
  // A missing entry here is always the parent folder.
  if (::mkdir(host->c_str(), 0777) != 0)
    return Fail(errno == ENOENT ? kErrorPathNotFound : ErrorFromErrno(errno));
  NoteCreated(*host);
  return true;
}

bool RemoveFolder(std::string_view path) {
  const auto host = ToHostPath(path);
  if (!host) return false;
  // A drive's root is the drive's host folder: it is never removed.
  if (IsDriveRoot(path)) return Fail(kErrorAccessDenied);
  const auto status = HostStatus(*host);
  if (!status) return Fail(kErrorFileNotFound);
  if (!status->isFolder) return Fail(kErrorDirectory);
  // A link to a folder goes itself; what it points at stays.
  if (status->attributes & kAttrReparsePoint) {
    if (::unlink(host->c_str()) != 0) return Fail();
  } else {
    if (status->attributes & kAttrReadOnly) return Fail(kErrorAccessDenied);
    if (::rmdir(host->c_str()) != 0) return Fail();
  }
  NoteRemoved(*host);
  return true;
}

DriveType GetDriveType(std::string_view rootPath) {
  const bool isRoot = (rootPath.size() == 2 ||
                       (rootPath.size() == 3 && (rootPath[2] == '\\' || rootPath[2] == '/'))) &&
                      rootPath[1] == ':';
  if (!isRoot) return DriveType::NoRootDir;
  try {
    return Machine::Current().GetDriveType(rootPath[0]);
  } catch (const std::exception&) {
    return DriveType::NoRootDir;
  }
}

std::string WindowsFolder() {
  return MachineFolder([](const Machine& m) { return m.WindowsFolder(); });
}

std::string SystemFolder() {
  return MachineFolder([](const Machine& m) { return m.SystemFolder(); });
}

std::string TempFolder() {
  return MachineFolder([](const Machine& m) { return m.TempFolder(); });
}

std::string CurrentFolder() {
  return MachineFolder([](const Machine& m) {
    return m.WinPath(std::filesystem::current_path()).value_or(std::string());
  });
}

}  // namespace lorvane::fs
