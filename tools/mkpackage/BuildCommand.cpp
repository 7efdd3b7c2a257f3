/*
 * Builds a package from a manifest, a stub and an output path. Run settles the command line first,
 * then checks the stub, and only then reads the manifest and hands the plan to BuildPackage. A
 * missing -o is thrown as a usage error, while later problems are returned through cli::Fail.
 */
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/ManifestError.h"
#include "tools/mkpackage/ManifestReader.h"
#include "tools/mkpackage/PackageBuilder.h"

namespace lorvane::mkpackage {
namespace {

// The setup program built beside this one.
std::filesystem::path DefaultStub() {
  std::error_code error;
  // The link names the running program, so /opt/b/mkpackage gives /opt/b/setup. If it cannot be
  // read, "setup" is looked for in the current folder.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("setup") : self.parent_path() / "setup";
}

int Run(const cli::Arguments& line) {
  const std::string* output = line.Value("-o");
  if (!output) throw cli::UsageError("-o PACKAGE is missing");
  const std::filesystem::path manifest = line.positional[0];
  const std::string* stubGiven = line.Value("--stub");
  const std::filesystem::path stub = stubGiven ? std::filesystem::path(*stubGiven) : DefaultStub();
  std::error_code error;
  if (!std::filesystem::is_regular_file(stub, error)) {
    // A default stub that is missing calls for advice, a named one for the reason. error is empty
    // when the path exists but is, for example, a folder.
    if (!stubGiven)
      return cli::Fail("no setup program at " + stub.string(),
                       "build setup or name a stub with --stub PATH");
    return cli::Fail("stub " + stub.string(), error ? error.message() : "not a file");
  }
  try {
    // ReadManifest finishes before BuildPackage starts, so a manifest that is refused stops the
    // command before any building.
    const BuildSummary summary = BuildPackage(ReadManifest(manifest), stub, *output);
    std::cout << *output << ": " << summary.fileCount << " files, " << summary.packageSize
              << " bytes\n";
    return cli::kExitOk;
  } catch (const ManifestError& e) {
    // Handlers are tried from top to bottom: this one has to stay first so that manifest faults
    // name the manifest and not the output.
    return cli::Fail(manifest.string(), e.what());
  } catch (const std::exception& e) {
    return cli::Fail(*output, e.what());
  }
}

}  // namespace

const cli::Command& BuildCommand() {
  static const cli::Command command{
      "build",
      "MANIFEST -o PACKAGE [--stub PATH]",
      "builds a package from a TOML manifest",
      "Writes PACKAGE: the stub, the pictures, the icon and the files the TOML manifest names,\n"
      "the scrambled setup script and the trailer. Files marked compressed are stored as HGLZ\n"
      "streams. Host files are named relative to the manifest. The stub defaults to the setup\n"
      "program beside mkpackage.\n"
      "\n"
      "  -o PACKAGE    the package to write (replaced only when the build succeeds)\n"
      "  --stub PATH   the setup program to put in front of the payload\n",
      {.minArgs = 1, .maxArgs = 1, .valueOptions = {"-o", "--stub"}},
      Run};
  return command;
}

}  // namespace lorvane::mkpackage
