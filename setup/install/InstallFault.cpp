/*
 * Turns a Windows error code into the install's own fault reason, and a fault into the words shown
 * to the user. A caller passes the code left by a failed file operation to FaultFromFileError, and
 * the failure list later feeds the stored fault to FaultText.
 */
#include "setup/install/InstallFault.h"

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::setup {

InstallFault FaultFromFileError(std::uint32_t windowsError) {
  switch (windowsError) {
    case fs::kErrorDiskFull:
    case fs::kErrorHandleDiskFull:
      return InstallFault::DiskFull;
    case fs::kErrorSharingViolation:
      return InstallFault::InUse;
    case fs::kErrorFilenameExcedRange:
      return InstallFault::NameTooLong;
    case fs::kErrorFileNotFound:
    case fs::kErrorPathNotFound:
      return InstallFault::PathNotFound;
    default:
      // Every other code lands here, 0 included, so call this only after an operation has failed;
      // the data and registry faults never come from this mapping.
      return InstallFault::AccessDenied;
  }
}

std::string FaultText(InstallFault fault, bool chinese) {
  const auto say = [chinese](std::string_view zh, std::string_view en) {
    return chinese ? text::Sys(zh) : std::string(en);
  };
  switch (fault) {
    case InstallFault::None:
      return {};
    case InstallFault::DataDamaged:
      return say("数据已损坏", "data damaged");
    case InstallFault::DiskFull:
      return say("磁盘已满", "disk full");
    case InstallFault::InUse:
      return say("文件正在使用", "file in use");
    case InstallFault::AccessDenied:
      return say("拒绝访问", "access denied");
    case InstallFault::NameTooLong:
      return say("文件名太长", "name too long");
    case InstallFault::PathNotFound:
      return say("路径不存在", "path not found");
    case InstallFault::RegistryDamaged:
      return say("注册表文件已损坏", "registry file damaged");
    case InstallFault::RegistryFailed:
      return say("注册表无法写入", "registry not written");
  }
  return {};
}

}  // namespace lorvane::setup
