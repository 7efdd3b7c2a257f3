#pragma once
// The tail of a package (and of the uninstaller): a scrambled field-text block located by
// the plain trailer "&LEN:<length>,SEEK:<offset>." at the very end of the file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane {

class FieldText;

// The trailer lies within the last kTrailerWindow bytes; the trailer itself, "&" included,
// is at most kTrailerWindow - 1 bytes long.
inline constexpr std::int64_t kTrailerWindow = 127;

struct TrailerValues {
  std::int32_t length = 0;
  std::int32_t seek = 0;
};

struct ScriptBlockLocation {
  std::int32_t length = 0;
  std::int32_t seek = 0;
  std::int64_t fileSize = 0;  // of the file that holds the block
  // True when the block's whole range lies within the file.
  bool InsideFile() const;
};

// Finds the trailer in the last bytes of a file: the text after the last "&", which must not
// be the first byte given. LEN is the number after the first ":" (up to the first ","), SEEK
// the number after the next ":"; a number without digits is 0. Nothing when there is no
// trailer or one of those separators is missing.
std::optional<TrailerValues> ParseTrailer(std::string_view lastBytes);

// The trailer that locates a block of length bytes at offset seek: "&LEN:<length>,SEEK:<seek>.".
std::string ScriptTrailer(std::int64_t length, std::int64_t seek);

// Opens the file, reads its last kTrailerWindow bytes (all of it when shorter) and parses
// the trailer. The values are as written: check InsideFile before using them.
std::optional<ScriptBlockLocation> LocateScriptBlock(std::string_view packagePath);

// The temporary file that holds an extracted block or an icon: <temp folder>vexa.tmp.
std::string TempFilePath();

// Locates the block, copies it to TempFilePath(), loads it into text unscrambled with the
// script key and deletes the temporary file. Nothing when there is no trailer, the block
// lies outside the file or it cannot be copied or read back.
std::optional<ScriptBlockLocation> ExtractScriptBlock(std::string_view packagePath,
                                                      FieldText& text);

}  // namespace lorvane
