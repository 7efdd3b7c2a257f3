#pragma once
// Why a file or a registry entry of the install could not be put in place, and how the
// install's failure list names it.
#include <cstdint>
#include <string>

namespace lorvane::setup {

enum class InstallFault {
  None,
  DataDamaged,  // the package's bytes for the file are cut short or do not decode
  DiskFull,
  InUse,         // held by a process or a running program
  AccessDenied,  // read-only folder, a folder in the way, and the like
  NameTooLong,
  PathNotFound,
  RegistryDamaged,  // the registry file cannot be read, so it is not rewritten
  RegistryFailed,   // the registry could not be written for another reason
};

// The fault a failed file operation left in fs::LastError().
InstallFault FaultFromFileError(std::uint32_t windowsError);

// The reason as the failure list shows it, in GBK.
std::string FaultText(InstallFault fault, bool chinese);

}  // namespace lorvane::setup
