/*
 * Keeps drive types, their settings-file names and their GetDriveType numbers in one table, which
 * parsing and both lookups scan.
 */
#include <array>
#include <utility>

#include "platform/fs/Machine.h"

namespace lorvane::fs {
namespace {

// Settings-file name and GetDriveType number of each type.
struct DriveTypeInfo {
  DriveType type;
  std::string_view name;
  unsigned code;
};

constexpr std::array<DriveTypeInfo, 6> kTypes{{
    {DriveType::NoRootDir, "none", 1},
    {DriveType::Removable, "removable", 2},
    {DriveType::Fixed, "fixed", 3},
    {DriveType::Remote, "remote", 4},
    {DriveType::CdRom, "cdrom", 5},
    {DriveType::RamDisk, "ramdisk", 6},
}};

const DriveTypeInfo& InfoOf(DriveType type) {
  for (const auto& info : kTypes) {
    if (info.type == type) return info;
  }
  // A value without a row gets the first one, name "none" and code 1, so NoRootDir has to stay
  // first.
  return kTypes[0];
}

}  // namespace

Result<DriveType> ParseDriveType(std::string_view name) {
  for (const auto& info : kTypes) {
    // "none" is refused although it has a row, and case counts: "cdrom" parses, "CDROM" fails.
    if (info.type != DriveType::NoRootDir && info.name == name) return info.type;
  }
  return Failed("no drive type \"" + std::string(name) + "\"");
}

std::string_view DriveTypeName(DriveType type) { return InfoOf(type).name; }

unsigned DriveTypeCode(DriveType type) { return InfoOf(type).code; }

}  // namespace lorvane::fs
