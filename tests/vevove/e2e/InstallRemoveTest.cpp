// Install, then remove with the installed vevove.exe: the machine is as it was, but for what
// the removal leaves by design.
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "tests/vevove/e2e/RemovalFixture.h"

namespace lorvane::test {
namespace {

using registry::Root;
using Lines = std::vector<std::string>;
using Set = std::set<std::string>;
Set ToSet(const Lines& lines) { return Set(lines.begin(), lines.end()); }
using text::Sys;

class InstallRemoveTest : public RemovalFixture, public ::testing::WithParamInterface<bool> {};
class RemovalTest : public RemovalFixture {};

// What the installed program creates while it is used: the registry items the block names.
void UseTheProgram() {
  auto registry = registry::Registry::Current();
  ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, Sys("Software\\演示\\Cache\\Pages")));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser, Sys("Software\\演示\\Cache"), "Size", "12"));
  ASSERT_TRUE(registry.CreateKey(Root::CurrentUser, Sys("Software\\演示Keep")));
  ASSERT_TRUE(
      registry.CreateKey(Root::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run"));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser,
                                 "Software\\Microsoft\\Windows\\CurrentVersion\\Run", Sys("演示"),
                                 "C:\\Demo.exe"));
  ASSERT_TRUE(registry.SetString(Root::CurrentUser, Sys("Software\\演示"), "Setting", "1"));
}

TEST_P(InstallRemoveTest, InstallThenRemoveLeavesTheMachineAsItWas) {
  const bool chinese = GetParam();
  const Snapshot before = Take();
  ASSERT_NO_FATAL_FAILURE(Install(chinese));
  ASSERT_NO_FATAL_FAILURE(UseTheProgram());
  ASSERT_TRUE(Exists(App("vevove.exe")) && Exists(App("setup.log")));

  // First run from the install folder, removal run from the temporary copy: remove, finish.
  const Lines log = Run(InstalledUninstaller(), {"click 1", "wait 1", "click 1"});
  EXPECT_EQ(last_.exitCode, 0) << last_.err;
  EXPECT_EQ(log, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists(std::string(kApp)));

  const Snapshot after = Take();
  EXPECT_EQ(Missing(before.files, after.files), Lines{});
  EXPECT_EQ(Missing(before.registry, after.registry), Lines{});
  EXPECT_EQ(ToSet(Missing(after.files, before.files)),
            (Set{
                // The first run's copy in the temporary folder is left there when it ends.
                "drives/C/WINDOWS/Temp/vur1o2r.exe",
                // Files not marked for the log stay, and so do the folders that hold listed files
                // outside the install folder and the shortcut folders outside the program group.
                "drives/C/WINDOWS/system32/shared.ocx",
                "drives/C/WINDOWS/演示/",
            }));
  EXPECT_EQ(
      ToSet(Missing(after.registry, before.registry)),
      (Set{
          // Parents of removed keys stay: the right-click keys' "shell" keys, the product key's
          // company key and Software above it, the parents of the block's key and value entries.
          "[HKEY_CURRENT_USER\\Software]",
          "[HKEY_CLASSES_ROOT\\*]",
          "[HKEY_CLASSES_ROOT\\*\\shell]",
          "[HKEY_CLASSES_ROOT\\folder]",
          "[HKEY_CLASSES_ROOT\\folder\\shell]",
          "[HKEY_CURRENT_USER\\Software\\Microsoft]",
          "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows]",
          "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion]",
          "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]",
          "[HKEY_CURRENT_USER\\Software\\演示]",
          // A value entry with an unknown root, and a key entry with a wrongly cased root, do
          // nothing.
          "[HKEY_CURRENT_USER\\Software\\演示] \"Setting\"=\"1\"",
          "[HKEY_CURRENT_USER\\Software\\演示Keep]",
          "[HKEY_CURRENT_USER\\Software\\演示公司]",
      }));
}

// The programs as they ship: a setup stripped of every symbol and of its debug information
// still finds its package's trailer, and the uninstaller it writes, which it embeds without
// debug information, finds its block and removes what was installed.
TEST_F(RemovalTest, StrippedProgramsFindTheirTrailersAndBlocks) {
  const std::filesystem::path stripped = sources_.Path() / "setup-stripped";
  const ProgramResult strip = RunProgram("/usr/bin/objcopy", {"--strip-all", stub_, stripped});
  ASSERT_EQ(strip.exitCode, 0) << strip.err;
  stub_ = stripped.string();
  ASSERT_NO_FATAL_FAILURE(Install(true));

  const std::string uninstaller = InstalledUninstaller();
  const ProgramResult sections =
      RunProgram("/usr/bin/readelf", {"--section-headers", "--wide", uninstaller});
  ASSERT_EQ(sections.exitCode, 0) << sections.err;
  EXPECT_EQ(sections.out.find(".debug_"), std::string::npos);
  const Lines log = Run(uninstaller, {"click 1", "wait 1", "click 1"});
  EXPECT_EQ(last_.exitCode, 0) << last_.err;
  EXPECT_EQ(log, (Lines{"exit 0", "show \"演示\"", "end \"演示\" 2", "exit 0"}));
  EXPECT_FALSE(Exists(std::string(kApp)));
}

INSTANTIATE_TEST_SUITE_P(Languages, InstallRemoveTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
}  // namespace lorvane::test
