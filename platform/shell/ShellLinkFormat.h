#pragma once
// Constants of the shell link binary format: sizes, the class id, the LinkFlags bits and the
// order of the string data.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/shell/ShellLinkData.h"

namespace lorvane::shell::lnk {

inline constexpr std::uint32_t kHeaderSize = 0x4C;
inline constexpr std::array<std::uint8_t, 16> kLinkClsid = {
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Header field offsets.
inline constexpr std::size_t kOffClsid = 0x04;
inline constexpr std::size_t kOffLinkFlags = 0x14;
inline constexpr std::size_t kOffFileAttributes = 0x18;
inline constexpr std::size_t kOffCreationTime = 0x1C;
inline constexpr std::size_t kOffAccessTime = 0x24;
inline constexpr std::size_t kOffWriteTime = 0x2C;
inline constexpr std::size_t kOffFileSize = 0x34;
inline constexpr std::size_t kOffIconIndex = 0x38;
inline constexpr std::size_t kOffShowCommand = 0x3C;
inline constexpr std::size_t kOffHotKey = 0x40;

// LinkFlags.
inline constexpr std::uint32_t kHasLinkTargetIdList = 0x01;
inline constexpr std::uint32_t kHasLinkInfo = 0x02;
inline constexpr std::uint32_t kHasName = 0x04;
inline constexpr std::uint32_t kHasRelativePath = 0x08;
inline constexpr std::uint32_t kHasWorkingDir = 0x10;
inline constexpr std::uint32_t kHasArguments = 0x20;
inline constexpr std::uint32_t kHasIconLocation = 0x40;
inline constexpr std::uint32_t kIsUnicode = 0x80;
inline constexpr std::uint32_t kForceNoLinkInfo = 0x100;

// LinkInfo.
inline constexpr std::uint32_t kLinkInfoHeaderSize = 0x1C;
inline constexpr std::uint32_t kLinkInfoHeaderSizeUnicode = 0x24;
inline constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x01;
inline constexpr std::uint32_t kVolumeIdHeaderSize = 0x10;
inline constexpr std::uint32_t kVolumeLabelOffsetUnicode = 0x14;

// StringData: every string but the arguments holds at most 260 characters.
inline constexpr std::size_t kMaxStringChars = 260;
inline constexpr std::size_t kMaxArgumentChars = 0xFFFF;

// One string of StringData: the LinkFlags bit that says it is there, its field, its limit and
// how messages name it.
struct StringField {
  std::uint32_t flag;
  std::optional<std::string> ShellLinkData::*field;
  std::size_t maxChars;
  const char* name;
};

// The strings in the order they follow each other in the file.
inline constexpr StringField kStringFields[] = {
    {kHasName, &ShellLinkData::description, kMaxStringChars, "description"},
    {kHasRelativePath, &ShellLinkData::relativePath, kMaxStringChars, "relative path"},
    {kHasWorkingDir, &ShellLinkData::workingDir, kMaxStringChars, "working folder"},
    {kHasArguments, &ShellLinkData::arguments, kMaxArgumentChars, "arguments"},
    {kHasIconLocation, &ShellLinkData::iconLocation, kMaxStringChars, "icon location"},
};

}  // namespace lorvane::shell::lnk
