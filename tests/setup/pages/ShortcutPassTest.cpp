/*
 * These tests run a ShortcutPass over file entries and check which links it makes, in what order,
 * and what it reports. Entries say which places they want, the choices say which places are
 * allowed, and a callback receives each link's path. The pass also makes an uninstall shortcut in
 * the program group, at most once and without reporting it, so the tests look for that file on the
 * simulated machine. Link contents are read back from the .lnk files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "setup/pages/ShortcutPass.h"
#include "tests/support/LnkInfo.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using text::GbkToUtf8;
using text::Sys;

// Quick launch is asked for by a flag of its own; the other three places are bits of
// shortcutFlags.
FileEntry Entry(std::string_view name, std::int32_t flags, bool quickLaunch = false,
                std::string_view groupFolder = {}, std::string_view description = {}) {
  FileEntry entry;
  entry.name = name;
  entry.shortcutFlags = flags;
  entry.quickLaunch = quickLaunch;
  entry.shortcutGroupFolder = groupFolder;
  entry.shortcutDescription = description;
  return entry;
}

class ShortcutPassTest : public ::testing::Test {
 protected:
  std::string Folder(std::string_view name) { return machine_.Get().SpecialFolder(name) + "\\"; }
  std::string Group() { return Folder("programs") + product_ + "\\"; }
  // The uninstall link lies directly in the product's group folder, so its existence also means
  // that the folder was made.
  std::string Uninstall() { return Group() + Sys("卸载 ") + product_ + ".lnk"; }
  std::map<std::string, std::string> Info(const std::string& lnk) {
    // The call to value() throws, and so fails the test, if the path has no place on the host.
    return test::LnkInfo(machine_.Get().HostPath(lnk).value());
  }
  // The pass comes in by reference because it remembers having made the uninstall shortcut; a test
  // can run the same pass twice and see that memory at work.
  std::vector<std::string> Run(ShortcutPass& pass, const std::vector<FileEntry>& entries,
                               const ShortcutChoices& choices) {
    std::vector<std::string> logged;
    pass.Run(entries, choices, [&](const std::string& link) { logged.push_back(link); });
    return logged;
  }

  test::TestMachine machine_;
  const std::string product_ = Sys("库存");
  const InstallFolders folders_{"C:\\WINDOWS", "C:\\WINDOWS\\system32",
                                Sys("C:\\Program Files\\库存\\")};
};

// Entries are handled in the order given, and within one entry the order is quick launch, desktop,
// start menu, program group. app.exe asks for all four and so fills expected[1] to expected[4].
TEST_F(ShortcutPassTest, LinksFollowEntryOrderThenPlaceOrder) {
  const std::vector<FileEntry> entries = {
      Entry("readme.txt", 0, true),
      Entry("app.exe", kDesktopShortcut | kStartMenuShortcut | kProgramGroupShortcut, true, "",
            Sys("库存管理")),
      Entry("tool.exe", kProgramGroupShortcut, false, "Tools", "Tool"),
  };
  ShortcutPass pass(folders_, product_);
  const auto logged = Run(pass, entries, {true, true, true});
  const std::vector<std::string> expected = {
      Folder("quicklaunch") + "readme.lnk",
      Folder("quicklaunch") + "app.lnk",
      Folder("desktop") + "app.lnk",
      Folder("startmenu") + "app.lnk",
      Group() + "app.lnk",
      Group() + "Tools\\tool.lnk",
  };
  EXPECT_EQ(logged, expected);

  // Written as UTF-8, unlike folders_.install, because the fields read from the link are compared
  // as UTF-8.
  const std::string install = "C:\\Program Files\\库存\\";
  const struct {
    std::string link, target, description;
  } links[] = {
      {expected[0], install + "readme.txt", ""},
      {expected[2], install + "app.exe", "库存管理"},
      {expected[4], install + "app.exe", "库存管理"},
      {expected[5], install + "tool.exe", "Tool"},
      {Uninstall(), install + "vevove.exe", ""},
  };
  // The uninstall link is in this table but not in expected: it is made, yet never handed to the
  // callback.
  for (const auto& l : links) {
    SCOPED_TRACE(GbkToUtf8(l.link));
    auto info = Info(l.link);
    // Indexing a map gives an empty string for a missing field, so an expected "" also covers a
    // link without a description.
    EXPECT_EQ(info["Local path"], l.target);
    EXPECT_EQ(info["Working directory"], "C:\\Program Files\\库存");
    EXPECT_EQ(info["Description"], l.description);
    // The empty default turns an unreadable link into a failed comparison instead of an access to
    // an empty optional.
    EXPECT_EQ(shell::LoadShellLink(l.link).value_or(shell::ShellLinkData{}).showCommand, 5u);
  }
  // The targets were not installed: no folder is made for them.
  EXPECT_FALSE(fs::Exists(folders_.install));
}

TEST_F(ShortcutPassTest, OneUninstallShortcutJustBeforeTheFirstGroupLink) {
  const std::vector<FileEntry> entries = {
      Entry("a.exe", kDesktopShortcut),
      Entry("b.exe", kProgramGroupShortcut | kDesktopShortcut),
      Entry("c.exe", kProgramGroupShortcut),
  };
  ShortcutPass pass(folders_, product_);
  std::vector<bool> uninstallThere;
  // The callback notes, at each reported link, whether the uninstall link exists yet. The four
  // calls are a desktop, b desktop, b group and c group.
  pass.Run(entries, {true, false, true},
           [&](const std::string&) { uninstallThere.push_back(fs::Exists(Uninstall())); });
  // a's and b's desktop links come before it, b's group link after it.
  EXPECT_EQ(uninstallThere, (std::vector<bool>{false, false, true, true}));

  std::size_t uninstallLinks = 0;
  for (const auto& found : fs::FindFiles(Group() + "*.lnk")) {
    if (found.name.starts_with(Sys("卸载"))) ++uninstallLinks;
  }
  EXPECT_EQ(uninstallLinks, 1u);

  // Once made, never again for this pass.
  ASSERT_TRUE(fs::DeleteFile(Uninstall()));
  pass.MakeUninstallShortcut();
  // The file is gone, but neither the direct call nor another run with group links brings it back:
  // the pass goes by its own memory, not by the disk.
  Run(pass, entries, {false, false, true});
  EXPECT_FALSE(fs::Exists(Uninstall()));
}

// A group link needs both sides. First the entry asks and the choice refuses, then the choice
// allows and the entry does not ask; in both cases the group folder and its uninstall link must
// not appear.
TEST_F(ShortcutPassTest, NoGroupWantedMakesNoGroupFolder) {
  ShortcutPass pass(folders_, product_);
  EXPECT_EQ(Run(pass, {Entry("a.exe", kProgramGroupShortcut)}, {true, true, false}),
            std::vector<std::string>{});
  EXPECT_EQ(Run(pass, {Entry("a.exe", kDesktopShortcut)}, {true, true, true}),
            std::vector<std::string>{Folder("desktop") + "a.lnk"});
  EXPECT_FALSE(fs::Exists(Group()));
}

TEST_F(ShortcutPassTest, LinkThatCannotBeWrittenIsStillLogged) {
  // A target longer than a path may be: the link is refused.
  const std::string name = std::string(240, 'x') + ".exe";
  // The install folder has 20 characters and the name 244, so the target comes to 264.
  ShortcutPass pass(folders_, product_);
  const auto logged = Run(pass, {Entry(name, kDesktopShortcut)}, {true, false, false});
  // Stops here if nothing was logged, since the next lines index the first element.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], Folder("desktop") + std::string(240, 'x') + ".lnk");
  EXPECT_FALSE(fs::Exists(logged[0]));
}

}  // namespace
}  // namespace lorvane::setup
