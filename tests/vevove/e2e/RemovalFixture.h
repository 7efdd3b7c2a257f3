#pragma once
// A fresh machine, a package built by mkpackage, its install through the engine, and runs of
// the installed uninstaller as processes under the automation.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/AutomatedRun.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

// What a machine holds: every file and folder below the machine's root (relative host paths,
// folders ending with "/") and every registry key and value line of its export (UTF-8).
struct Snapshot {
  std::set<std::string> files;
  std::set<std::string> registry;
};

class RemovalFixture : public ::testing::Test {
 protected:
  static constexpr std::string_view kApp = "C:\\Program Files\\演示";

  RemovalFixture();

  // Builds the package (languageFlag TRUE or FALSE) and installs it into installFolder
  // (UTF-8, ending with a backslash) with every shortcut.
  // Through the setup program's wizard when wizard is true, else through the install engine as
  // the wizard's pages drive it.
  void Install(bool chinese = true, std::string_view installFolder = "C:\\Program Files\\演示\\",
               bool wizard = true);

  Snapshot Take();
  // The installed uninstaller as a host program.
  std::string InstalledUninstaller(std::string_view folder = kApp);
  // Runs a program with a script (lines) under the automation; the UI log's lines.
  std::vector<std::string> Run(const std::string& program, const std::vector<std::string>& script,
                               const std::vector<std::string>& args = {});
  std::filesystem::path Host(std::string_view winPathUtf8) { return machine_.Host(winPathUtf8); }
  bool Exists(std::string_view winPathUtf8);
  std::string App(std::string_view name) const {
    return std::string(kApp) + "\\" + std::string(name);
  }
  std::filesystem::path UiLog() const { return AutomatedUiLog(runDir_.Path()); }

  TestMachine machine_;
  // The package's stub: the setup program.
  std::string stub_ = REMOVAL_STUB;
  TempDir sources_;
  TempDir runDir_;
  ProgramResult last_;
};

// Lines of a that are not in b.
std::vector<std::string> Missing(const std::set<std::string>& a, const std::set<std::string>& b);

}  // namespace lorvane::test
