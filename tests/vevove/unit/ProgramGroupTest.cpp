// The program group and the tree removals of the uninstaller against crafted install logs:
// whatever the shortcut section says, nothing outside the install folder and the group is
// touched, and no link is followed at any depth.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "tests/vevove/QuietUninstallView.h"
#include "vevove/ProgramGroup.h"
#include "vevove/RemovalSequence.h"
#include "vevove/Uninstaller.h"

namespace lorvane::vevove {
namespace {

using test::TestMachine;
using text::Sys;
namespace stdfs = std::filesystem;

constexpr std::string_view kApp = "C:\\Program Files\\演示";

std::string Upper(std::string text) {
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

class ProgramGroupTest : public ::testing::Test {
 public:
  ProgramGroupTest() {
    programs = text::GbkToUtf8(machine.Get().SpecialFolder("programs"));
    group = programs + "\\演示";
    // What belongs to the install: its folder and its program group.
    Write(std::string(kApp) + "\\vevove.exe");
    Write(group + "\\Demo.lnk");
    Write(group + "\\文档\\Read.lnk");
    // What does not: other folders of the machine and of the host.
    victims = {"C:\\Victim\\data.txt", "C:\\Program Files\\Other\\app.exe",
               text::GbkToUtf8(machine.Get().SpecialFolder("personal")) + "\\sub\\doc.txt",
               programs + "\\Other\\keep.lnk"};
    for (const std::string& victim : victims) Write(victim);
    TestMachine::WriteHostFile(outside.Path() / "linked" / "sub" / "file.txt", "outside");
    TestMachine::WriteHostFile(outside.Path() / "host.txt", "outside");
    // P's own text inside a host path.
    hostCopyOfP = ZPath(outside.Path()) + "\\" + programs;
    TestMachine::WriteHostFile(machine.Host(hostCopyOfP + "\\g\\file.txt"), "outside");
  }

  void Write(std::string_view winPathUtf8) {
    TestMachine::WriteHostFile(machine.Host(winPathUtf8), "x");
  }
  bool Exists(std::string_view winPathUtf8) { return fs::Exists(Sys(winPathUtf8)); }
  // A host path as drive Z: names it.
  static std::string ZPath(const stdfs::path& host) {
    std::string z = "Z:" + host.string();
    for (char& c : z) c = c == '/' ? '\\' : c;
    return z;
  }
  void Link(std::string_view winPathUtf8, const stdfs::path& target) {
    const stdfs::path at = machine.Host(winPathUtf8);
    stdfs::create_directories(at.parent_path());
    stdfs::create_directory_symlink(target, at);
  }

  // Writes the log of an install that lists these files and shortcuts (the other sections
  // empty); its Windows path (GBK).
  std::string WriteLog(const std::vector<std::string>& shortcutsUtf8,
                       const std::vector<std::string>& filesUtf8 = {}) {
    std::string log = "[FILELIST]\r\r\n";
    for (const std::string& file : filesUtf8) log += file + "\r\r\n";
    log += "\r\r\n[TYPELIST]\r\r\n\r\r\n[RIGHTCLICK]\r\r\n\r\r\n[SHORTCUTLIST]\r\r\n";
    for (const std::string& shortcut : shortcutsUtf8) log += shortcut + "\r\r\n";
    const std::string logPath = std::string(kApp) + "\\setup.log";
    TestMachine::WriteHostFile(machine.Host(logPath), Sys(log));
    return Sys(logPath);
  }

  // Removes the install whose log lists these shortcuts.
  void Uninstall(const std::vector<std::string>& shortcutsUtf8) {
    const std::string logPath = WriteLog(shortcutsUtf8);
    UninstallSettings settings;
    settings.languageFlag = "TRUE";
    Uninstaller uninstaller(settings, logPath, "vur1o2r", view, ProtectedFolders::OfMachine());
    uninstaller.PressMain();
  }

  void ExpectNothingElseTouched() {
    for (const std::string& victim : victims) EXPECT_TRUE(Exists(victim)) << victim;
    EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "linked" / "sub" / "file.txt"), "outside");
    EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "host.txt"), "outside");
    EXPECT_TRUE(Exists(hostCopyOfP + "\\g\\file.txt"));
    EXPECT_TRUE(Exists(programs));
  }

  test::TempDir outside;
  TestMachine machine;
  test::QuietUninstallView view;
  std::string programs, group, hostCopyOfP;
  std::vector<std::string> victims;
};

TEST_F(ProgramGroupTest, CraftedShortcutLinesRemoveOnlyTheGroup) {
  const struct {
    const char* name;
    std::function<std::string(ProgramGroupTest&)> line;
    bool groupRemoved;
  } cases[] = {
      {"the group", [](auto& t) { return t.group + "\\文档\\Read.lnk"; }, true},
      {"another letter case", [](auto& t) { return Upper(t.group) + "\\DEMO.LNK"; }, true},
      {"dots inside the group",
       [](auto& t) { return t.programs + "\\.\\演示\\文档\\..\\Demo.lnk"; }, true},
      {"the group through Z:",
       [](auto& t) { return ZPath(t.machine.Host(t.group + "\\Demo.lnk")); }, true},
      {"climbing to C:\\Victim",
       [](auto& t) { return t.programs + "\\..\\..\\..\\..\\Victim\\x.lnk"; }, false},
      {"climbing into another product",
       [](auto& t) { return t.programs + "\\..\\..\\..\\..\\Program Files\\Other\\x.lnk"; }, false},
      {"climbing into My Documents",
       [](auto& t) { return t.programs + "\\..\\..\\..\\My Documents\\sub\\x.lnk"; }, false},
      {"a host folder", [](auto& t) { return ZPath(t.outside.Path() / "x.lnk"); }, false},
      {"the Programs folder's text inside a host path",
       [](auto& t) { return t.hostCopyOfP + "\\g\\x.lnk"; }, false},
      {"a shortcut directly in the Programs folder", [](auto& t) { return t.programs + "\\x.lnk"; },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(group + "\\Demo.lnk");
    Write(std::string(kApp) + "\\vevove.exe");
    Uninstall({c.line(*this)});
    EXPECT_EQ(Exists(group), !c.groupRemoved);
    ExpectNothingElseTouched();
    EXPECT_EQ(view.fileErrors, std::vector<std::string>{});
  }
}

// A link on the way to the group, as the group, or inside it is removed as the link; what it
// points at stays, outside the machine or inside it.
TEST_F(ProgramGroupTest, LinksAtEveryDepthAreRemovedNotFollowed) {
  Link(programs + "\\lnkdir", outside.Path() / "linked");
  Link(programs + "\\lnkgroup", outside.Path() / "linked");
  Link(group + "\\inner", outside.Path() / "linked");
  Link(group + "\\toVictim", machine.Host("C:\\Victim"));
  for (const std::string& line :
       {programs + "\\lnkdir\\sub\\x.lnk", programs + "\\lnkgroup\\x.lnk", group + "\\Demo.lnk"}) {
    SCOPED_TRACE(line);
    Uninstall({line});
    ExpectNothingElseTouched();
  }
  for (const char* link : {"\\lnkdir", "\\lnkgroup", "\\演示"})
    EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(machine.Host(programs + link)))) << link;
  EXPECT_EQ(view.fileErrors, std::vector<std::string>{});
}

// A listed file or shortcut with a link on its way, at any depth below its drive's folder, is
// left where the link leads; one below the install folder is named as left. A listed link goes
// itself.
TEST_F(ProgramGroupTest, ListedFilesBehindALinkAreLeftAlone) {
  const std::string app(kApp);
  Link(app + "\\lnk", outside.Path() / "linked");
  Link(app + "\\sub\\lnk", outside.Path() / "linked");
  Link(group + "\\lnk", outside.Path() / "linked");
  Link(programs + "\\lnkdir", outside.Path() / "linked");
  stdfs::create_directory_symlink(outside.Path() / "linked", outside.Path() / "zlink");
  stdfs::create_symlink(outside.Path() / "host.txt", machine.Host(app + "\\file-link.txt"));
  for (const char* name : {"\\plain.txt", "\\sub\\z.txt", "\\lib.dll"}) Write(app + name);
  const std::string logPath = WriteLog(
      {group + "\\lnk\\sub\\file.txt", programs + "\\lnkdir\\sub\\file.txt", group + "\\Demo.lnk"},
      {app + "\\lnk\\sub\\file.txt", app + "\\sub\\lnk\\sub\\file.txt",
       app + "\\lnk\\sub\\..\\host.txt", ZPath(outside.Path() / "zlink" / "sub" / "file.txt"),
       app + "\\file-link.txt", app + "\\plain.txt", ZPath(machine.Host(app + "\\sub\\z.txt")),
       app + "\\lib.dll"});
  UninstallSettings settings;
  const ProtectedFolders protectedFolders = ProtectedFolders::OfMachine();
  RemovalSequence removal(settings, logPath, view, nullptr, protectedFolders);
  const RemovalOutcome outcome = removal.Run();

  ExpectNothingElseTouched();
  EXPECT_FALSE(Exists(app + "\\plain.txt") || Exists(app + "\\sub\\z.txt") ||
               Exists(app + "\\lib.dll"));
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(machine.Host(app + "\\file-link.txt"))));
  EXPECT_FALSE(Exists(group));  // the group goes, its link as the link
  EXPECT_EQ(outcome.kind, RemovalOutcome::Kind::FilesRemain);
  std::vector<std::string> remaining;
  for (const std::string& path : outcome.remaining) remaining.push_back(text::GbkToUtf8(path));
  EXPECT_EQ(remaining, (std::vector<std::string>{app + "\\lnk", app + "\\sub\\lnk",
                                                 app + "\\lnk\\sub\\file.txt",
                                                 app + "\\sub\\lnk\\sub\\file.txt"}));
}

// The install folder reached through a link is not emptied: the files the link leads to stay.
TEST_F(ProgramGroupTest, AnInstallFolderBehindALinkIsNotEmptied) {
  Link("C:\\Program Files\\Linked", outside.Path());
  const std::string app = "C:\\Program Files\\Linked\\linked\\sub";
  const std::string logPath = app + "\\setup.log";
  TestMachine::WriteHostFile(machine.Host(logPath), "[FILELIST]\r\r\n");
  UninstallSettings settings;
  Uninstaller uninstaller(settings, Sys(logPath), "vur1o2r", view, ProtectedFolders::OfMachine());
  uninstaller.PressMain();
  EXPECT_EQ(uninstaller.State(), UninstallState::FilesRemain);
  uninstaller.PressMain();  // the remove-rest button
  EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "linked" / "sub" / "file.txt"), "outside");
}

TEST_F(ProgramGroupTest, FoldersDeepestFirstStrictlyBelowThePrograms) {
  const std::string p = Sys(programs);
  EXPECT_EQ(ProgramGroupFolders({Sys(group + "\\文档\\Read.lnk")}, p),
            (std::vector<std::string>{Sys(group + "\\文档"), Sys(group)}));
  EXPECT_EQ(ProgramGroupFolders({Sys("C:\\elsewhere\\x.lnk"), Sys(group + "\\Demo.lnk")}, p),
            (std::vector<std::string>{Sys(group)}));
  EXPECT_EQ(ProgramGroupFolders({Sys(programs + "\\x.lnk"), Sys(group + "\\Demo.lnk")}, p),
            std::vector<std::string>{});
}

// The default machine's layout: drive C: is the folder drives/C inside the machine's folder,
// and the profile there is named after the user.
TEST_F(ProgramGroupTest, ProgramsFolderOfTheMachine) {
  const std::string user = machine.Get().UserName();
  EXPECT_EQ(ProgramsFolder(), "C:\\Documents and Settings\\" + user + "\\Start Menu\\Programs");
  const stdfs::path host = machine.Get().Root() / "drives" / "C" / "Documents and Settings" /
                           text::GbkToUtf8(user) / "Start Menu" / "Programs";
  EXPECT_EQ(machine.Get().HostPath(ProgramsFolder()), host);
  EXPECT_TRUE(stdfs::is_directory(host));
}

}  // namespace
}  // namespace lorvane::vevove
