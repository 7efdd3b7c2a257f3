/*
 * Finds the trailer at the end of a package, loads the script block it points to, parses it into
 * settings and checks the stored range of each listed file. The three steps fill one PackageScript
 * and must run in this order, because each uses what the one before it stored. The first fault
 * throws and ends the read.
 */
#include "tools/mkpackage/PackageScript.h"

#include <algorithm>
#include <vector>

#include "common/FieldText.h"
#include "common/FileRange.h"
#include "common/Keys.h"
#include "platform/text/Gbk.h"
#include "setup/core/ScriptParser.h"
#include "tools/mkpackage/PackageFault.h"

namespace lorvane::mkpackage {

namespace {

std::string Range(std::int64_t offset, std::int64_t length) {
  return "offset " + std::to_string(offset) + ", length " + std::to_string(length);
}

void LocateTrailer(PackageFile& package, PackageScript& script) {
  // A package smaller than the window is read whole.
  const std::int64_t window = std::min(package.Size(), kTrailerWindow);
  std::vector<std::uint8_t> tail(static_cast<std::size_t>(window));
  const std::int64_t start = package.Size() - window;
  tail.resize(package.ReadAt(start, tail));
  const std::string_view bytes(reinterpret_cast<const char*>(tail.data()), tail.size());
  const auto values = ParseTrailer(bytes);
  if (!values) throw PackageFault("no trailer in the last 127 bytes");
  script.block = {values->length, values->seek, package.Size()};
  // Turns the last ampersand's index in the tail into a file offset: with the tail starting at 873
  // and the ampersand at index 100, the trailer is at 973.
  script.trailerOffset = start + static_cast<std::int64_t>(bytes.rfind('&'));
  // Must hold before LoadScriptText runs, which allocates as many bytes as the trailer claims.
  if (!script.block.InsideFile()) {
    throw PackageFault("script block (" + Range(values->seek, values->length) +
                       ") lies outside the file of " + std::to_string(package.Size()) + " bytes");
  }
}

void LoadScriptText(PackageFile& package, PackageScript& script) {
  std::vector<std::uint8_t> block(static_cast<std::size_t>(script.block.length));
  if (package.ReadAt(script.block.seek, block) != block.size())
    throw PackageFault("cannot read the script block");
  FieldText text;
  text.LoadBytes(block, kScriptKey);
  script.text = text.Text();
  setup::ParseScript(text, script.settings);
}

void CheckFileRanges(const PackageScript& script) {
  const auto entries = script.settings.fileList.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const setup::FileEntry& e = entries[i];
    // The limit here is the whole file, so a range that reaches into the script block still
    // passes; VerifyPackage applies the tighter payload limit.
    if (!ContainsRange(script.block.fileSize, e.packageOffset, e.storedLength)) {
      throw PackageFault("fileList[" + std::to_string(i) + "] (" + text::GbkToUtf8(e.name.View()) +
                         "): stored range (" + Range(e.packageOffset, e.storedLength) +
                         ") lies outside the file");
    }
  }
}

}  // namespace

PackageScript ReadPackageScript(PackageFile& package) {
  PackageScript script;
  LocateTrailer(package, script);
  LoadScriptText(package, script);
  CheckFileRanges(script);
  return script;
}

}  // namespace lorvane::mkpackage
