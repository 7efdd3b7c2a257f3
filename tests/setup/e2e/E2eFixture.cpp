/*
 * Prepares the packages that the end-to-end tests run, and gives those tests their view of the
 * results. SetUpTestSuite writes the sources, builds a Chinese and an English package and cuts the
 * trailer off a copy of the first; the tests of a suite share all three through packages_. Run
 * then plays a script against one of them, keeps the process result in result_ and returns the
 * log, which Only narrows down. Snapshot reduces the machine to one string, so that a test can
 * compare it before and after a run.
 */
#include "tests/setup/e2e/E2eFixture.h"

#include <stdlib.h>
#include <time.h>

#include <functional>
#include <sstream>
#include <utility>

#include "platform/text/Gbk.h"
#include "tests/support/AutomatedRun.h"
#include "tests/support/FeaturePackage.h"

namespace lorvane::test {
namespace {

std::string BuildPackage(const std::filesystem::path& dir, std::string_view language,
                         std::string_view name) {
  const std::filesystem::path package = dir / name;
  const ProgramResult built = BuildFeaturePackage(dir, language, package, BinPath("setup"));
  // An ASSERT cannot be used in a function that returns a value, so a failed build is recorded
  // here and execution goes on.
  EXPECT_EQ(built.exitCode, 0) << built.err;
  std::filesystem::permissions(package, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return package.string();
}

// The package without its trailer "&LEN:%d,SEEK:%d.": the bytes before its last "&LEN:".
std::string CutTrailer(const std::string& package, const std::filesystem::path& to) {
  const std::string bytes = TestMachine::ReadHostFile(package);
  // Searches from the end, since the same characters may also occur earlier in the package's
  // contents. If none were found, npos would make the substr below copy the whole file, hence the
  // check.
  const std::size_t trailer = bytes.rfind("&LEN:");
  EXPECT_NE(trailer, std::string::npos);
  TestMachine::WriteHostFile(to, std::string_view(bytes).substr(0, trailer));
  std::filesystem::permissions(to, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return to.string();
}

}  // namespace

std::unique_ptr<E2eFixture::Packages> E2eFixture::packages_;

// Runs once per suite, so each suite builds its own packages. The order matters: the sources must
// exist before a package is built, and the Chinese package before its trailer can be cut.
void E2eFixture::SetUpTestSuite() {
  // Matches the TZ that Run gives the child process, so local times worked out on both sides
  // agree.
  setenv("TZ", "UTC", 1);
  tzset();
  packages_ = std::make_unique<Packages>();
  const std::filesystem::path& dir = packages_->dir.Path();
  WriteFeatureSources(dir, E2E_PROGRAM, E2E_MODULE);
  packages_->chinese = BuildPackage(dir, "TRUE", "Lorvane-setup.exe");
  packages_->english = BuildPackage(dir, "FALSE", "Lorvane-setup-en.exe");
  packages_->noTrailer = CutTrailer(packages_->chinese, dir / "no-trailer.exe");
}

// The package accessors dereference packages_ and must not be called after this.
void E2eFixture::TearDownTestSuite() { packages_.reset(); }

std::string E2eFixture::Source(std::string_view name) {
  return FeatureSource(SourcesDir(), "files/" + std::string(name));
}

std::vector<std::string> E2eFixture::Run(const std::string& program,
                                         const std::vector<std::string>& script) {
  // Both log files lie in work_, where tests read them back through WorkFile. A second Run in the
  // same test uses the same folder and replaces result_.
  AutomatedRun run = RunAutomated(work_.Path(), program, script, {},
                                  {{"TZ", "UTC"},
                                   {"ENGINE_TEST_MODULE_LOG", WorkFile("module.log").string()},
                                   {"ENGINE_TEST_RUNS", WorkFile("runs.log").string()}});
  result_ = std::move(run.result);
  return std::move(run.log);
}

std::vector<std::string> E2eFixture::Only(const std::vector<std::string>& log,
                                          std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : log) {
    for (std::string_view prefix : prefixes) {
      if (line.starts_with(prefix)) {
        kept.push_back(line);
        // Keeps a line once even when several prefixes match it.
        break;
      }
    }
  }
  return kept;
}

std::string E2eFixture::RegExport(const std::string& key) {
  std::vector<std::string> args = {"reg", "export"};
  // An empty key is left out of the arguments altogether, which is the form Snapshot uses for the
  // registry.
  if (!key.empty()) args.push_back(key);
  const ProgramResult exported = RunProgram(BinPath("lorvane-machine"), args);
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  return exported.out;
}

std::string E2eFixture::Snapshot() {
  // The export first: it makes the machine when nothing has yet.
  std::ostringstream out;
  out << RegExport();
  const std::filesystem::path root = machine_.Root();
  // Sorted by relative path, because directory iteration has no fixed order and two snapshots of
  // an unchanged machine must be equal.
  std::map<std::string, std::string> items;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = item.path().lexically_relative(root).string();
    if (item.is_directory()) {
      items[name] = "folder";
    } else {
      const std::string bytes = TestMachine::ReadHostFile(item.path());
      items[name] = std::to_string(bytes.size()) + " bytes, hash " +
                    std::to_string(std::hash<std::string>{}(bytes));
    }
  }
  for (const auto& [name, what] : items) out << name << ": " << what << '\n';
  return out.str();
}

void E2eFixture::PrepareTargets() { PrepareFeatureTargets(machine_); }

std::string E2eFixture::Folder(std::string_view name) {
  // Converted because Host and the expectations work with UTF-8 paths.
  return text::GbkToUtf8(machine_.Get().SpecialFolder(name));
}

}  // namespace lorvane::test
