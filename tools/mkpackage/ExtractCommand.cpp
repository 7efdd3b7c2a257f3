/*
 * Unpacks a package into a host folder. Run opens the package and decodes its script, then writes
 * the pictures and after them the file entries, both through WriteEntry, which passes the bytes
 * from ReadEntry to an output stream. A PackageFault from opening the package or reading the
 * script ends the command, while one from writing a single picture or entry is reported and added
 * to the failure total, and the loop goes on with the next.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "platform/text/Gbk.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/EntryReader.h"
#include "tools/mkpackage/ExtractPath.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"

namespace lorvane::mkpackage {

namespace {

// Writes one entry's bytes to a host file; removes a partial file on failure.
void WriteEntry(PackageFile& package, const setup::FileEntry& entry,
                const std::filesystem::path& target) {
  std::error_code error;
  // The error code is not looked at here: if the folder could not be made, opening the file below
  // fails and that is what gets reported.
  std::filesystem::create_directories(target.parent_path(), error);
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) throw PackageFault("cannot create " + target.string() + ": " + std::strerror(errno));
  try {
    ReadEntry(package, entry, [&](std::span<const std::uint8_t> bytes) {
      return static_cast<bool>(out.write(reinterpret_cast<const char*>(bytes.data()),
                                         static_cast<std::streamsize>(bytes.size())));
    });
    // Closing flushes the stream's buffer, so a write that fails only at that point, as on a full
    // disk, is still seen by the check that follows.
    out.close();
    if (!out) throw PackageFault("cannot write " + target.string() + ": " + std::strerror(errno));
  } catch (const PackageFault&) {
    // The file is closed first because Windows does not delete a file that is still open. Removing
    // with an error code cannot throw, so the original fault is the one passed on.
    out.close();
    std::filesystem::remove(target, error);
    throw;
  }
}

// A file extension for a picture, from its first bytes.
std::string PictureExtension(PackageFile& package, std::int32_t offset) {
  std::vector<std::uint8_t> head(8);
  // Cutting the buffer to the count read keeps its zero fill out of the comparisons: a range
  // ending after 00 00 01 would otherwise match the four-byte icon signature.
  head.resize(package.ReadAt(offset, head));
  const std::string_view b(reinterpret_cast<const char*>(head.data()), head.size());
  if (b.starts_with("BM")) return ".bmp";
  if (b.starts_with("\xFF\xD8")) return ".jpg";
  if (b.starts_with("GIF8")) return ".gif";
  if (b.starts_with("\x89PNG")) return ".png";
  // The length is given because the literal starts with a zero byte; without it the view would be
  // empty, and every picture would match.
  if (b.starts_with(std::string_view("\0\0\1\0", 4))) return ".ico";
  return ".bin";
}

int ExtractPictures(PackageFile& package, const setup::SetupSettings& s,
                    const std::filesystem::path& dir) {
  struct Item {
    const char* name;
    std::int32_t length, offset;
  };
  int failures = 0;
  for (const Item& item :
       {Item{"sidePicture", s.sidePictureLength, s.sidePictureOffset},
        Item{"icon", s.iconLength, s.iconOffset},
        Item{"backgroundPicture", s.backgroundPictureLength, s.backgroundPictureOffset},
        Item{"splashPicture", s.splashPictureLength, s.splashPictureOffset}}) {
    // A length of zero or less means the package has no such picture, which is not a failure.
    if (item.length <= 0) continue;
    setup::FileEntry range;  // a picture is a plain stored range
    range.packageOffset = item.offset;
    range.storedLength = item.length;
    const auto target = dir / "PICTURES" / (item.name + PictureExtension(package, item.offset));
    try {
      WriteEntry(package, range, target);
    } catch (const PackageFault& fault) {
      failures += cli::Fail(package.Path().string() + ": " + item.name, fault.what());
    }
  }
  return failures;
}

int Run(const cli::Arguments& line) {
  const std::string& path = line.positional[0];
  const std::filesystem::path dir = line.positional[1];
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    int failures = ExtractPictures(package, script.settings, dir);
    const auto entries = script.settings.fileList.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // The index keeps messages apart when two entries have the same name.
      const std::string name =
          "entry " + std::to_string(i) + " (" + text::GbkToUtf8(entries[i].name.View()) + ")";
      const auto relative = ExtractPath(entries[i]);
      if (!relative) {
        failures += cli::Fail(path + ": " + name, "unsafe path, not extracted");
        continue;
      }
      try {
        // The target is truncated on opening, so of two entries with the same path the later one
        // replaces the earlier.
        WriteEntry(package, entries[i], dir / *relative);
      } catch (const PackageFault& fault) {
        failures += cli::Fail(path + ": " + name, fault.what());
      }
    }
    return failures == 0 ? cli::kExitOk : cli::kExitFailed;
  } catch (const PackageFault& fault) {
    return cli::Fail(path, fault.what());
  }
}

}  // namespace

const cli::Command& ExtractCommand() {
  static const cli::Command command{
      "extract",
      "PACKAGE DIR",
      "writes every entry and picture below DIR",
      "Writes every file entry below DIR as FOLDER_KIND/subfolder/name (INSTALL_FOLDER,\n"
      "WINDOWS_FOLDER or SYSTEM_FOLDER), and the pictures and icon below DIR/PICTURES.\n",
      {.minArgs = 2, .maxArgs = 2},
      Run};
  return command;
}

}  // namespace lorvane::mkpackage
