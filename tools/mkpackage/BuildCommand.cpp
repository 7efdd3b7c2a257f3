#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "tools/mkpackage/CommandLine.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/ManifestError.h"
#include "tools/mkpackage/ManifestReader.h"
#include "tools/mkpackage/PackageBuilder.h"
#include "tools/mkpackage/Usage.h"

namespace lorvane::mkpackage {

namespace {

// The setup program built beside this one.
std::filesystem::path DefaultStub() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("setup") : self.parent_path() / "setup";
}

}  // namespace

int RunBuild(std::span<const std::string> args) {
  const CommandLine line = ParseCommandLine(args, {"-o", "--stub"}, {}, 1);
  if (line.help) {
    std::cout << kBuildUsage;
    return kExitOk;
  }
  if (!line.values.contains("-o")) throw UsageError("build needs -o PACKAGE");
  const std::filesystem::path manifest = line.positional[0];
  const std::filesystem::path output = line.values.at("-o");
  const bool stubGiven = line.values.contains("--stub");
  const std::filesystem::path stub = stubGiven ? std::filesystem::path(line.values.at("--stub")) : DefaultStub();
  std::error_code error;
  if (!std::filesystem::is_regular_file(stub, error)) {
    return Fail(stubGiven ? stub.string() + ": no such stub file"
                          : "no setup program at " + stub.string() +
                                "; build setup or name a stub with --stub PATH");
  }
  try {
    const BuildSummary summary = BuildPackage(ReadManifest(manifest), stub, output);
    std::cout << output.string() << ": " << summary.fileCount << " files, "
              << summary.packageSize << " bytes\n";
    return kExitOk;
  } catch (const ManifestError& e) {
    return Fail(manifest.string() + ": " + e.what());
  } catch (const std::exception& e) {
    return Fail(output.string() + ": " + e.what());
  }
}

}  // namespace lorvane::mkpackage
