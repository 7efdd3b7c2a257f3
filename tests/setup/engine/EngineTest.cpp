// The install engine end to end: every file, registry value, log line, link and the
// uninstaller that a package of every feature leaves in a fresh machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "platform/fs/Files.h"
#include "platform/res/Resources.h"
#include "platform/text/Gbk.h"
#include "tests/setup/engine/EngineFixture.h"
#include "tests/support/FeatureInstall.h"
#include "tests/support/FeaturePackage.h"
#include "tests/support/RunProgram.h"

namespace lorvane::test {
namespace {

using text::GbkToUtf8;
using text::Sys;

std::string App(std::string_view name) { return FeatureApp(name); }

class EngineTest : public EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BuildPackage());
    ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  }

  std::vector<PlacedFile> ExpectedFiles() {
    std::vector<PlacedFile> files = FeaturePlacedFiles(sources_.Path());
    // busy.exe is held by the running program: left as it was.
    const auto busy = std::ranges::find(files, App("busy.exe"), &PlacedFile::path);
    *busy = {busy->path, busyBytes_, fs::kAttrNormal};
    return files;
  }

  void CheckFiles() {
    ASSERT_NO_FATAL_FAILURE(ExpectPlaced(machine_, ExpectedFiles()));
    // The ASK entries, in list order; the answers keep readme.txt's question only.
    ASSERT_EQ(questioner_.asked.size(), 2u);
    EXPECT_EQ(questioner_.asked[0],
              "文件 " + App("readme.txt") + " 已存在,要覆盖吗? | 覆盖 | 保留");
    EXPECT_EQ(questioner_.asked[1], "文件 " + App("notes.txt") + " 已存在,要覆盖吗? | 覆盖 | 保留");
    // The dll registered once; the ocx that is no module failed to load, quietly.
    EXPECT_EQ(TestMachine::ReadHostFile(machine_.Root() / "module.log"), "register\n");
    // setup.bat ran in the install folder and was waited for.
    EXPECT_EQ(Read(App("bat-ran.txt")), "ran\n");
  }

  // The whole registry: the machine's own .bat association and what the install wrote.
  void CheckRegistry() {
    const ProgramResult exported = RunProgram(BinPath("lorvane-machine"), {"reg", "export"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, FeatureRegistryExport());
  }

  // vevove.exe: the embedded image, the side picture, the icon, the scrambled block, the trailer.
  void CheckUninstaller() {
    const auto image = res::LoadResourceBytes(138, "EXE");
    ASSERT_FALSE(image.empty());
    const std::string bytes = Read(App("vevove.exe"));
    const std::string picture = Source("pictures/side.png"), icon = Source("pictures/lorvane.ico");
    const std::size_t imageSize = image.size();
    const std::size_t blockAt = imageSize + picture.size() + icon.size();
    ASSERT_GT(bytes.size(), blockAt);
    EXPECT_EQ(bytes.substr(0, imageSize), std::string(image.begin(), image.end()));
    EXPECT_EQ(bytes.substr(imageSize, picture.size()), picture);
    EXPECT_EQ(bytes.substr(imageSize + picture.size(), icon.size()), icon);

    const std::vector<std::string> fields = {
        Sys(kFeatureProduct),
        std::to_string(picture.size()),
        std::to_string(imageSize),
        std::to_string(icon.size()),
        std::to_string(imageSize + picture.size()),
        "HKEY_CURRENT_USER|Software\\Lorvane\\Cache",
        "HKEY_LOCAL_MACHINE|Software\\Lorvane",
        "HKEY_CURRENT_USER|Software\\Microsoft\\Windows\\CurrentVersion\\Run|Lorvane",
        "HKEY_CURRENT_USER|Software\\Lorvane\\Settings|LastBackup",
        Sys("Lorvane\\库存"),
        "TRUE",
        Sys("完成"),
        Sys("卸载"),
        Sys("删除剩余文件"),
        Sys("单击“卸载”将从您的计算机上删除 Lorvane。"),
        "NULL",
        "NULL",
        "NULL"};
    std::string block;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      block += fields[i] + (i + 1 < fields.size() ? "\x07" : "\x08\r\n");
    }
    const std::string trailer =
        "&LEN:" + std::to_string(block.size()) + ",SEEK:" + std::to_string(blockAt) + ".";
    ASSERT_EQ(bytes.size(), blockAt + block.size() + trailer.size());
    EXPECT_EQ(bytes.substr(blockAt + block.size()), trailer);
    std::string stored = bytes.substr(blockAt, block.size());
    UnscrambleBuffer(std::span(reinterpret_cast<std::uint8_t*>(stored.data()), stored.size()),
                     kScriptKey);
    EXPECT_EQ(stored, block);
  }

  void CheckLinks() {
    std::vector<FeatureLink> links = FeatureLoggedLinks();
    links.push_back(FeatureUninstallLink());
    for (const FeatureLink& link : links) {
      ASSERT_NO_FATAL_FAILURE(ExpectLink(machine_, link, true));
    }
  }

  // Every .lnk file of the profile, in UTF-8.
  std::vector<std::string> AllLinks() {
    std::vector<std::string> links;
    for (const auto& item :
         std::filesystem::recursive_directory_iterator(Host("C:\\Documents and Settings"))) {
      if (item.path().extension() == ".lnk") {
        links.push_back(GbkToUtf8(machine_.Get().WinPath(item.path()).value()));
      }
    }
    std::sort(links.begin(), links.end());
    return links;
  }

  void CheckLog() { EXPECT_EQ(GbkToUtf8(Read(App("setup.log"))), FeatureInstallLog()); }

  // The readme opened through the txt association the install made, and the program run.
  void CheckStarted() { ExpectStarted(machine_, machine_.Root() / "runs.log"); }
};

TEST_F(EngineTest, InstallsEveryFeatureOfThePackage) {
  ASSERT_NO_FATAL_FAILURE(Install());

  EXPECT_TRUE(finishView_.messages.empty());
  EXPECT_TRUE(finishView_.fileErrors.empty());
  const auto& calls = installView_.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "finish page");
  // One copying line for each file of the package.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("copying 正在复制: "); }),
            std::ssize(ExpectedFiles()));
  EXPECT_NE(std::find(calls.begin(), calls.end(), "copying 正在创建文件类型关联..."), calls.end());
  // The one file that could not be written is listed just before the finish page.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2],
            "message setup_engine_test | 以下文件或注册表项未能写入:\r\n"
            "C:\\Program Files\\Lorvane\\busy.exe (文件正在使用)");
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("message"); }),
            1);
  EXPECT_EQ(settings_.folderMenuText, "");

  CheckFiles();
  CheckRegistry();
  CheckUninstaller();
  CheckLog();
  CheckLinks();
  EXPECT_EQ(AllLinks().size(), 8u);
  CheckStarted();
}

// The disk fills while setup.log is written: the file error goes to the page, the steps stop
// before any shortcut, and everything the install did stays.
TEST_F(EngineTest, FullDiskWhileTheLogIsWritten) {
  const std::filesystem::path log = Host(App("setup.log"));
  std::filesystem::create_directories(log.parent_path());
  std::filesystem::create_symlink("/dev/full", log);
  ASSERT_NO_FATAL_FAILURE(Install());

  EXPECT_TRUE(finishView_.messages.empty());
  ASSERT_EQ(finishView_.fileErrors.size(), 1u);
  EXPECT_EQ(finishView_.fileErrors[0].Path(), App("setup.log"));
  EXPECT_EQ(finishView_.fileErrors[0].GetCause(), fs::FileException::Cause::DiskFull);
  EXPECT_TRUE(AllLinks().empty());
  EXPECT_FALSE(std::filesystem::exists(machine_.Root() / "runs.log"));
  CheckFiles();
  CheckRegistry();
  CheckUninstaller();
}

}  // namespace
}  // namespace lorvane::test
