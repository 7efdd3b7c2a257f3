/*
 * Writes the content of one package entry to standard output. Run opens the package, reads its
 * script for the list of entries, and lets ReadEntry stream the chosen one into stdout piece by
 * piece. Because of this streaming, a fault found late can follow bytes that are already written.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/EntryIndex.h"
#include "tools/mkpackage/EntryReader.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"

namespace lorvane::mkpackage {

namespace {

int Run(const cli::Arguments& line) {
  const std::string& path = line.positional[0];
  // Parsed outside the try block and before the package is opened, so a malformed index is a usage
  // error.
  const std::size_t index = ParseEntryIndex(line.positional[1]);
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    const auto entries = script.settings.fileList.Entries();
    // Indexes start at 0: with 3 entries, 2 is the last valid one and 3 is refused.
    if (index >= entries.size()) {
      return cli::Fail(path, "no entry " + std::to_string(index) + "; the package has " +
                                 std::to_string(entries.size()));
    }
    ReadEntry(package, entries[index], [](std::span<const std::uint8_t> bytes) {
      // A short write returns false, which makes ReadEntry stop.
      return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    });
    // Buffered bytes can still fail to go out here, so success is not reported before the flush.
    if (std::fflush(stdout) != 0) return cli::Fail("standard output", std::strerror(errno));
    return cli::kExitOk;
  } catch (const PackageFault& fault) {
    std::fflush(stdout);
    return cli::Fail(path + ": entry " + std::to_string(index), fault.what());
  }
}

}  // namespace

const cli::Command& CatCommand() {
  static const cli::Command command{
      "cat",
      "PACKAGE INDEX",
      "writes entry INDEX's bytes to standard output",
      "Writes the bytes setup would place for file entry INDEX (0 is the first) to standard\n"
      "output, decompressing a compressed entry.\n",
      {.minArgs = 2, .maxArgs = 2},
      Run};
  return command;
}

}  // namespace lorvane::mkpackage
