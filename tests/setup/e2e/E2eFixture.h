#pragma once
// setup end to end: the package of every feature built once per test binary by mkpackage with
// the setup program as stub, each run as a process in a fresh machine, offscreen, walked by
// the automation.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FeaturePackage.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

class E2eFixture : public ::testing::Test {
 public:
  static constexpr std::string_view kApp = kFeatureApp;
  static constexpr std::string_view kProduct = kFeatureProduct;

 protected:
  // The package of every feature (Chinese messages), the same with English messages, and the
  // first one with its trailer cut off.
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  static const std::string& Package() { return packages_->chinese; }
  static const std::string& EnglishPackage() { return packages_->english; }
  static const std::string& PackageWithoutTrailer() { return packages_->noTrailer; }
  // The folder of the packages' sources, and the bytes of one of its files/.
  static const std::filesystem::path& SourcesDir() { return packages_->dir.Path(); }
  static std::string Source(std::string_view name);

  // Runs program under the automation with the script's lines; the log's lines.
  std::vector<std::string> Run(const std::string& program, const std::vector<std::string>& script);
  // The lines of log that start with one of the prefixes, in order.
  static std::vector<std::string> Only(const std::vector<std::string>& log,
                                       std::initializer_list<std::string_view> prefixes);

  // Everything of the machine: each file and folder below its root with its size and bytes'
  // hash, then the registry as lorvane-machine exports it.
  std::string Snapshot();
  // Files already at the targets of the ASK, NOTEXIST and ALWAYS entries.
  void PrepareTargets();

  std::filesystem::path Host(std::string_view winPathUtf8) { return machine_.Host(winPathUtf8); }
  std::string Read(std::string_view winPathUtf8) {
    return TestMachine::ReadHostFile(Host(winPathUtf8));
  }
  std::filesystem::path WorkFile(std::string_view name) const { return work_.Path() / name; }
  // The profile folder of a name of Machine::SpecialFolder, in UTF-8.
  std::string Folder(std::string_view name);
  std::string RegExport(const std::string& key = {});

  TestMachine machine_;
  TempDir work_;
  ProgramResult result_;

 private:
  struct Packages {
    TempDir dir;
    std::string chinese, english, noTrailer;
  };
  static std::unique_ptr<Packages> packages_;
};

}  // namespace lorvane::test
