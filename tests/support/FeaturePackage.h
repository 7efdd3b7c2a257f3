#pragma once
// The package of every feature: one manifest and its files, built by mkpackage. The engine
// suite installs it through the engine, the end-to-end suite through the wizard; what the
// install leaves in a machine is in FeatureInstall.h.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

// The install folder the package proposes and the product it names (UTF-8).
inline constexpr std::string_view kFeatureApp = "C:\\Program Files\\Lorvane\\";
inline constexpr std::string_view kFeatureProduct = "Lorvane 库存管理";
// A file below the install folder (UTF-8).
std::string FeatureApp(std::string_view name);

// The manifest with its interface language: "TRUE" Chinese messages, "FALSE" English. Its
// times are local times, which the suites read in UTC.
std::string FeatureManifest(std::string_view languageFlag);

// Writes the manifest's files (files/...) and pictures (pictures/...) into dir: program and
// module are host builds that stand as the installed Lorvane.exe and lorvhelp.dll.
void WriteFeatureSources(const std::filesystem::path& dir, const std::filesystem::path& program,
                         const std::filesystem::path& module);
// The bytes of a source as the manifest names it ("files/readme.txt", "pictures/side.png").
std::string FeatureSource(const std::filesystem::path& dir, std::string_view name);

// mkpackage build of the manifest (written to dir) over the sources in dir into package, with
// stub as its first bytes.
ProgramResult BuildFeaturePackage(const std::filesystem::path& dir, std::string_view languageFlag,
                                  const std::filesystem::path& package, const std::string& stub);

// Files already at the targets of the two ASK entries and the NOTEXIST database, and a
// read-only ini where an ALWAYS entry goes.
void PrepareFeatureTargets(TestMachine& machine);

}  // namespace lorvane::test
