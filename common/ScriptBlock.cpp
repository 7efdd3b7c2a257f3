/*
 * Finds the script block of a package through the trailer near the file's end and loads it as
 * field text. LocateScriptBlock reads the last bytes and ParseTrailer takes length and offset from
 * them; ExtractScriptBlock then checks the range against the file size, copies the block to a
 * temporary file and has FieldText unscramble it from there. ScriptTrailer writes the form that
 * ParseTrailer reads.
 */
#include "common/ScriptBlock.h"

#include <algorithm>
#include <array>

#include "common/Decimal.h"
#include "common/FieldText.h"
#include "common/FileRange.h"
#include "common/Keys.h"
#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"

namespace lorvane {

bool ScriptBlockLocation::InsideFile() const { return ContainsRange(fileSize, seek, length); }

std::optional<TrailerValues> ParseTrailer(std::string_view lastBytes) {
  // The search runs backwards, so an earlier '&' among the package's bytes does not matter. One at
  // index 0 counts as no trailer.
  const std::size_t amp = lastBytes.rfind('&');
  if (amp == std::string_view::npos || amp == 0) return std::nullopt;
  const std::string_view trailer = lastBytes.substr(amp + 1);
  const std::size_t lenColon = trailer.find(':');
  const std::size_t comma = trailer.find(',');
  if (lenColon == std::string_view::npos || comma == std::string_view::npos || comma < lenColon) {
    return std::nullopt;
  }
  const std::size_t seekColon = trailer.find(':', comma);
  if (seekColon == std::string_view::npos) return std::nullopt;
  const std::size_t dot = trailer.find('.', seekColon);
  TrailerValues values;
  // In "LEN:120,SEEK:4096." the colon is at 3 and the comma at 7, so three characters from index 4
  // give 120. The second colon at 12 and the dot at 17 enclose 4096. The words themselves are not
  // compared, and a missing dot lets the number run to the end.
  values.length = ParseDecimal(trailer.substr(lenColon + 1, comma - lenColon - 1));
  values.seek = ParseDecimal(trailer.substr(
      seekColon + 1, dot == std::string_view::npos ? std::string_view::npos : dot - seekColon - 1));
  return values;
}

std::string ScriptTrailer(std::int64_t length, std::int64_t seek) {
  return "&LEN:" + std::to_string(length) + ",SEEK:" + std::to_string(seek) + ".";
}

std::optional<ScriptBlockLocation> LocateScriptBlock(std::string_view packagePath) {
  fs::File file;
  if (!file.Open(packagePath, fs::File::Mode::Read)) return std::nullopt;
  const std::int64_t size = file.Size();
  if (size < 0) return std::nullopt;
  // A file shorter than the window is read whole, which keeps the seek position from going
  // negative.
  const std::int64_t window = std::min(size, kTrailerWindow);
  if (!file.Seek(size - window)) return std::nullopt;
  std::array<char, kTrailerWindow> tail{};
  std::size_t filled = 0;
  while (filled < static_cast<std::size_t>(window)) {
    const std::int64_t got =
        file.Read(tail.data() + filled, static_cast<std::size_t>(window) - filled);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Only the bytes really read are parsed, not the zero filling behind them.
  const auto values = ParseTrailer(std::string_view(tail.data(), filled));
  if (!values) return std::nullopt;
  return ScriptBlockLocation{values->length, values->seek, size};
}

std::string TempFilePath() { return fs::Machine::Current().TempFolder() + "vexa.tmp"; }

std::optional<ScriptBlockLocation> ExtractScriptBlock(std::string_view packagePath,
                                                      FieldText& text) {
  const auto location = LocateScriptBlock(packagePath);
  // A block that does not lie wholly in the file is a truncated or damaged package.
  if (!location || !location->InsideFile()) return std::nullopt;
  const std::string temp = TempFilePath();
  if (!CopyFileRange(temp, packagePath, location->seek, location->length)) {
    // A failed copy may already have written part of the block, so the temporary file is deleted
    // here too.
    fs::DeleteFile(temp);
    return std::nullopt;
  }
  const int loaded = text.LoadFile(temp, kScriptKey);
  // The text is in memory by now; deleting before the result is tested covers both outcomes.
  fs::DeleteFile(temp);
  if (!loaded) return std::nullopt;
  return location;
}

}  // namespace lorvane
