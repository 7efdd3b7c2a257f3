// Arbitrary bytes as a package: setup's LoadPackage and mkpackage's reader (show, cat, verify)
// must stop cleanly on anything, and must agree on whether the package is accepted and on
// every setting it holds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/fs/Machine.h"
#include "setup/core/LoadPackage.h"
#include "tools/mkpackage/EntryReader.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"
#include "tools/mkpackage/PackageVerifier.h"
#include "tools/mkpackage/SettingsJson.h"

namespace {

namespace mk = lorvane::mkpackage;

// A machine and a package file of this process, made once.
struct Workspace {
  std::filesystem::path root;
  std::filesystem::path package;
  std::string winPath;

  Workspace() {
    root = std::filesystem::temp_directory_path() / ("fuzz_package." + std::to_string(getpid()));
    std::filesystem::create_directories(root / "machine");
    setenv("LORVANE_MACHINE", (root / "machine").c_str(), 1);
    lorvane::fs::Machine::ResetCurrent();
    package = root / "package.exe";
    std::ofstream(package, std::ios::binary).flush();
    winPath = lorvane::fs::Machine::Current().WinPath(package).value();
  }
};

Workspace& Work() {
  static Workspace work;
  return work;
}

// The settings as mkpackage reads them, with every entry's bytes decoded; empty when refused.
std::string ReadWithTool(const std::filesystem::path& path) {
  try {
    mk::PackageFile package(path);
    const mk::PackageScript script = mk::ReadPackageScript(package);
    for (const auto& entry : script.settings.fileList.Entries()) {
      try {
        mk::ReadEntry(package, entry, [](auto) { return true; });
      } catch (const mk::PackageFault&) {
      }
    }
    return mk::DumpJson(mk::SettingsToJson(script.settings), -1);
  } catch (const mk::PackageFault&) {
    return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Workspace& work = Work();
  std::ofstream(work.package, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const std::string tool = ReadWithTool(work.package);
  lorvane::setup::SetupSettings settings;
  const int loaded = lorvane::setup::LoadPackage(work.winPath, settings);
  if (loaded != (tool.empty() ? 0 : 1)) std::abort();
  if (loaded == 1 && mk::DumpJson(mk::SettingsToJson(settings), -1) != tool) std::abort();

  const auto faults = mk::VerifyPackage(work.package);
  // A package verify passes is one setup accepts.
  if (faults.empty() && loaded != 1) std::abort();
  return 0;
}
