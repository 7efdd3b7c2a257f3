/*
 * Collects the faults of a package as messages instead of stopping at the first. The script is
 * read first; if that throws, its message is the whole result, since the later checks all need the
 * parsed settings. Then come the script block, the setting limits, the pictures and the files,
 * each adding to one shared list. Compressed files are also decoded, so checking a large package
 * takes time.
 */
#include "tools/mkpackage/PackageVerifier.h"

#include "common/FileRange.h"
#include "platform/text/Gbk.h"
#include "tools/mkpackage/EntryReader.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"
#include "tools/mkpackage/ScriptLayout.h"
#include "tools/mkpackage/SettingLimits.h"

namespace lorvane::mkpackage {

namespace {

using Faults = std::vector<std::string>;

std::string Range(std::int64_t offset, std::int64_t length) {
  return "offset " + std::to_string(offset) + ", length " + std::to_string(length);
}

// The block must run right up to the trailer: with offset 5000 and length 300 it ends at 5300, and
// the trailer's ampersand has to be there.
void CheckBlock(const PackageScript& script, Faults& faults) {
  const std::int64_t end = std::int64_t{script.block.seek} + script.block.length;
  if (end != script.trailerOffset) {
    faults.push_back("script block ends at " + std::to_string(end) +
                     ", not where the trailer begins (" + std::to_string(script.trailerOffset) +
                     ")");
  }
  // The reader stops at the first zero byte, dropping the rest of the block.
  if (script.text.size() != static_cast<std::size_t>(script.block.length)) {
    // The text's length is the position of the zero byte: a 300-byte block that yields 120 bytes
    // of text has its first zero at 120.
    faults.push_back("script block holds a zero byte at " + std::to_string(script.text.size()));
  }
  for (std::string& fault : CheckScriptLayout(script.text)) faults.push_back(std::move(fault));
}

void CheckPayloadRange(const PackageScript& script, const std::string& name, std::int64_t offset,
                       std::int64_t length, Faults& faults) {
  // The script's offset serves as the size limit, because the payload is what comes before the
  // script. With the script at 5000, a range of 200 bytes from 4900 is a fault although it lies
  // inside the file.
  if (!ContainsRange(script.block.seek, offset, length)) {
    faults.push_back(name + ": range (" + Range(offset, length) +
                     ") lies outside the payload (before offset " +
                     std::to_string(script.block.seek) + ")");
  }
}

void CheckPictures(const PackageScript& script, Faults& faults) {
  const setup::SetupSettings& s = script.settings;
  struct Item {
    const char* name;
    std::int32_t length, offset;
  };
  for (const Item& item :
       {Item{"sidePicture", s.sidePictureLength, s.sidePictureOffset},
        Item{"icon", s.iconLength, s.iconOffset},
        Item{"backgroundPicture", s.backgroundPictureLength, s.backgroundPictureOffset},
        Item{"splashPicture", s.splashPictureLength, s.splashPictureOffset}}) {
    // A length below 1 means "no such item": setup then uses its own resource.
    if (item.length > 0) CheckPayloadRange(script, item.name, item.offset, item.length, faults);
  }
}

void CheckEntry(PackageFile& package, const PackageScript& script, std::size_t index,
                Faults& faults) {
  const setup::FileEntry& e = script.settings.fileList.Entries()[index];
  const std::string name =
      "fileList[" + std::to_string(index) + "] (" + text::GbkToUtf8(e.name.View()) + ")";
  CheckPayloadRange(script, name, e.packageOffset, e.storedLength, faults);
  // A plain file has no structure of its own to check, so its range is enough.
  if (!e.compressed) return;
  try {
    // The callback ignores what it is given; the read is made for the position where the stream
    // ends and for the faults it throws.
    const EntryReadResult result = ReadEntry(package, e, [](auto) { return true; });
    // Added in 64 bits, as offset and length can each be near the 32-bit limit. A file at 1000
    // with stored length 250 ends at 1250, so a stream ending at 1260 is reported.
    const std::int64_t storedEnd = std::int64_t{e.packageOffset} + e.storedLength;
    if (result.streamEnd > storedEnd) {
      faults.push_back(name + ": compressed stream ends at " + std::to_string(result.streamEnd) +
                       ", past its stored length (" + std::to_string(storedEnd) + ")");
    }
  } catch (const PackageFault& fault) {
    // Caught per entry so that one damaged stream does not keep the remaining files from being
    // checked.
    faults.push_back(name + ": " + fault.what());
  }
}

}  // namespace

std::vector<std::string> VerifyPackage(const std::filesystem::path& path) {
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    Faults faults;
    CheckBlock(script, faults);
    for (const SettingFault& fault : CheckSettingLimits(script.settings))
      faults.push_back(fault.field + ": " + fault.what);
    CheckPictures(script, faults);
    for (std::size_t i = 0; i < script.settings.fileList.Entries().size(); ++i)
      CheckEntry(package, script, i, faults);
    return faults;
  } catch (const PackageFault& fault) {
    // Reached when the package cannot be opened or its script cannot be read.
    return {fault.what()};
  }
}

}  // namespace lorvane::mkpackage
