// The package of every feature installed through the five pages as a user would: splash with
// its preparing box, background, both answers to the overwrite question, every finish box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "platform/fs/Files.h"
#include "platform/res/Resources.h"
#include "platform/text/Gbk.h"
#include "tests/setup/e2e/E2eFixture.h"
#include "tests/support/FeatureInstall.h"

namespace lorvane::test {
namespace {

using text::Sys;

std::string App(std::string_view name) { return FeatureApp(name); }

// Up to page 3, the install with readme.txt overwritten and notes.txt kept, every finish box.
const std::vector<std::string> kWalk = {"wait 12324",  "click 12324",  // welcome
                                        "check 1001",  "click 12324",  // agreement
                                        "click 12324",  // destination: the proposed folder
                                        "wait 1",      "click 1",  // readme.txt exists: overwrite
                                        "wait 2",      "click 2",  // notes.txt exists: keep
                                        "wait 12325",  "check 1003",  "check 1005",
                                        "check 1006",  "check 1007",  "click 12325"};

class InstallTest : public E2eFixture {
 protected:
  void CheckFiles() {
    const std::vector<PlacedFile> files = FeaturePlacedFiles(SourcesDir());
    ASSERT_NO_FATAL_FAILURE(ExpectPlaced(machine_, files));
    // The dll registered once; the ocx that is no module failed to load, quietly.
    EXPECT_EQ(TestMachine::ReadHostFile(WorkFile("module.log")), "register\n");
    // setup.bat ran in the install folder and was waited for.
    EXPECT_EQ(Read(App("bat-ran.txt")), "ran\n");
  }

  void CheckRegistry() { EXPECT_EQ(RegExport(), FeatureRegistryExport()); }

  // vevove.exe: the embedded image, the pictures, the scrambled block and the trailer.
  void CheckUninstaller() {
    const auto image = res::LoadResourceBytes(138, "EXE");
    ASSERT_FALSE(image.empty());
    const std::string bytes = Read(App("vevove.exe"));
    ASSERT_GT(bytes.size(), image.size());
    EXPECT_EQ(bytes.substr(0, image.size()), std::string(image.begin(), image.end()));
    const std::size_t trailerAt = bytes.rfind("&LEN:");
    ASSERT_NE(trailerAt, std::string::npos);
    std::size_t length = 0, seek = 0;
    ASSERT_EQ(std::sscanf(bytes.c_str() + trailerAt, "&LEN:%zu,SEEK:%zu.", &length, &seek), 2);
    ASSERT_EQ(seek + length, trailerAt);
    std::string block = bytes.substr(seek, length);
    UnscrambleBuffer(std::span(reinterpret_cast<std::uint8_t*>(block.data()), block.size()),
                     kScriptKey);
    EXPECT_TRUE(block.starts_with(Sys(kProduct) + "\x07")) << text::GbkToUtf8(block);
    EXPECT_NE(block.find(Sys("\x07Lorvane\\库存\x07TRUE\x07完成\x07卸载\x07")), std::string::npos);
  }

  void CheckLinks() {
    std::vector<FeatureLink> links = FeatureLoggedLinks();
    links.push_back(FeatureUninstallLink());
    for (const FeatureLink& link : links) {
      ASSERT_NO_FATAL_FAILURE(ExpectLink(machine_, link, false));
    }
    std::size_t all = 0;
    for (const auto& item :
         std::filesystem::recursive_directory_iterator(Host("C:\\Documents and Settings"))) {
      all += item.path().extension() == ".lnk";
    }
    EXPECT_EQ(all, links.size());
  }

  void CheckLog() { EXPECT_EQ(text::GbkToUtf8(Read(App("setup.log"))), FeatureInstallLog()); }

  // The readme opened through the txt association of the install, and the program run.
  void CheckStarted() { ExpectStarted(machine_, WorkFile("runs.log")); }
};

TEST_F(InstallTest, EveryFeatureThroughTheWizard) {
  ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  const std::vector<std::string> log = Run(Package(), kWalk);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  const std::string product = "\"" + std::string(kProduct) + "\"";
  // Splash with its preparing box, ended by its clock; the background; the sheet and then the
  // side panel it owns; the pages; the two questions of the ASK entries; Finish.
  EXPECT_EQ(Only(log, {"show", "page", "message", "end", "exit", "fail"}),
            (std::vector<std::string>{
                "show \"\"", "show \"安装向导\"", "end \"\" 1", "show \"Lorvane 安装背景\"",
                "page 1", "show " + product, "show \"SETUP\"", "page 2", "page 3", "page 4",
                "show " + product, "end " + product + " 1", "show " + product,
                "end " + product + " 2", "page 5", "end " + product + " 12325", "exit 0"}));

  CheckFiles();
  CheckRegistry();
  CheckUninstaller();
  CheckLog();
  CheckLinks();
  CheckStarted();
}

// A registry file that cannot be read is never rewritten; the install goes on, lists every
// registry entry it could not write before the finish page and ends with status 1.
TEST_F(InstallTest, ADamagedRegistryIsListedAndSetupEndsWithStatus1) {
  ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  const std::filesystem::path registry = machine_.Get().RegistryFile();
  const std::string damaged = "REGEDIT4\r\n\r\n[HKEY_NOWHERE\\x]\r\n";
  TestMachine::WriteHostFile(registry, damaged);
  const std::vector<std::string> log =
      Run(Package(), {"wait 12324", "click 12324", "check 1001", "click 12324", "click 12324",
                      "wait 1", "click 1", "wait 2", "click 2",  // the two questions
                      "wait 1", "click 1",                       // the list
                      "wait 12325", "click 12325"});
  EXPECT_EQ(result_.exitCode, 1) << result_.err;
  EXPECT_EQ(Only(log, {"message", "page 5", "exit"}),
            (std::vector<std::string>{
                "message \"Lorvane-setup\" \"以下文件或注册表项未能写入:\\r\\n"
                "HKEY_CLASSES_ROOT\\\\.txt (注册表文件已损坏)\\r\\n"
                "HKEY_CLASSES_ROOT\\\\.lvd (注册表文件已损坏)\\r\\n"
                "HKEY_CLASSES_ROOT\\\\*\\\\shell\\\\用 Lorvane 打开 (注册表文件已损坏)\\r\\n"
                "HKEY_CURRENT_USER\\\\Software\\\\Lorvane\\\\库存 (注册表文件已损坏)\"",
                "page 5", "exit 1"}));
  EXPECT_EQ(TestMachine::ReadHostFile(registry), damaged);
  EXPECT_EQ(Read(App("Lorvane.exe")), Source("Lorvane.exe"));
}

// With the program group cleared and only the desktop box ticked: Quick Launch and the desktop
// get their shortcuts, and neither the group nor its uninstall shortcut is made.
TEST_F(InstallTest, FinishMakesOnlyTheShortcutsAskedFor) {
  std::vector<std::string> walk(kWalk.begin(), kWalk.begin() + 9);
  walk.insert(walk.end(), {"wait 12325", "uncheck 1004", "check 1003", "click 12325"});
  ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  Run(Package(), walk);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;

  std::vector<std::string> links;
  for (const auto& item :
       std::filesystem::recursive_directory_iterator(Host("C:\\Documents and Settings"))) {
    if (item.path().extension() == ".lnk") {
      links.push_back(text::GbkToUtf8(machine_.Get().WinPath(item.path()).value()));
    }
  }
  std::sort(links.begin(), links.end());
  const std::string name = std::string(kProduct) + ".lnk";
  std::vector<std::string> expected = {Folder("quicklaunch") + "\\" + name,
                                       Folder("desktop") + "\\" + name,
                                       Folder("desktop") + "\\my.lnk"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(links, expected);
  EXPECT_FALSE(std::filesystem::exists(Host(Folder("programs") + "\\" + std::string(kProduct))));
}

}  // namespace
}  // namespace lorvane::test
