#include <cstdio>
#include <iostream>

#include "tools/mkpackage/CommandLine.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/EntryIndex.h"
#include "tools/mkpackage/EntryReader.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"
#include "tools/mkpackage/Usage.h"

namespace lorvane::mkpackage {

int RunCat(std::span<const std::string> args) {
  const CommandLine line = ParseCommandLine(args, {}, {}, 2);
  if (line.help) {
    std::cout << kCatUsage;
    return kExitOk;
  }
  const std::string& path = line.positional[0];
  const std::size_t index = ParseEntryIndex(line.positional[1]);
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    const auto entries = script.settings.fileList.Entries();
    if (index >= entries.size()) {
      return Fail(path + ": no entry " + std::to_string(index) + "; the package has " +
                  std::to_string(entries.size()));
    }
    ReadEntry(package, entries[index], [](std::span<const std::uint8_t> bytes) {
      return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    });
    if (std::fflush(stdout) != 0) return Fail("cannot write standard output");
    return kExitOk;
  } catch (const PackageFault& fault) {
    std::fflush(stdout);
    return Fail(path + ": entry " + std::to_string(index) + ": " + fault.what());
  }
}

}  // namespace lorvane::mkpackage
