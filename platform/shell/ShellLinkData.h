#pragma once
// The fields of a shell link (.lnk) file as stored: what the encoder writes and the decoder
// reads back. Texts are GBK.
#include <cstdint>
#include <optional>
#include <string>

namespace lorvane::shell {

// LinkInfo of a target on a local drive.
struct LinkLocation {
  std::uint32_t driveType = 3;  // GetDriveType numbers; 3 = fixed
  std::uint32_t driveSerial = 0;
  std::string volumeLabel;
  std::string localPath;  // LocalBasePath + CommonPathSuffix
};

struct ShellLinkData {
  std::uint32_t linkFlags = 0;  // as read; the encoder derives its own from what is present
  std::uint32_t fileAttributes = 0;
  std::uint64_t creationTime = 0;  // FILETIME, 0 = not set
  std::uint64_t accessTime = 0;
  std::uint64_t writeTime = 0;
  std::uint32_t fileSize = 0;
  std::int32_t iconIndex = 0;
  std::uint32_t showCommand = 1;  // raw value
  std::uint16_t hotKey = 0;
  std::optional<LinkLocation> location;
  std::optional<std::string> description;  // NAME_STRING
  std::optional<std::string> relativePath;
  std::optional<std::string> workingDir;
  std::optional<std::string> arguments;
  std::optional<std::string> iconLocation;

  // The show command a reader acts on: 3 and 7 as stored, every other value as 1.
  std::uint32_t EffectiveShowCommand() const {
    return showCommand == 3 || showCommand == 7 ? showCommand : 1;
  }
};

}  // namespace lorvane::shell
