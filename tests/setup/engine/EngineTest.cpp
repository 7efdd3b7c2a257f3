// The install engine end to end: every file, registry value, log line, link and the
// uninstaller that a package of every feature leaves in a fresh machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "platform/fs/Files.h"
#include "platform/shell/Resources.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tests/setup/engine/EngineFixture.h"
#include "tests/support/LnkInfo.h"
#include "tests/support/RunProgram.h"

namespace lorvane::test {
namespace {

using text::GbkToUtf8;
using text::Sys;

constexpr std::string_view kApp = "C:\\Program Files\\Lorvane\\";
constexpr std::string_view kProduct = "Lorvane 库存管理";

std::string App(std::string_view name) { return std::string(kApp) + std::string(name); }

// A local time of the test's zone (UTC) as a FILETIME.
fs::FileTime Time(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return (static_cast<fs::FileTime>(timegm(&tm)) + 11644473600ULL) * 10000000ULL;
}

// Lines ended by 0x0D 0x0D 0x0A, as the install log writes them.
std::string LogLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\r\n";
  return bytes;
}

// One key of a REGEDIT4 export with its value lines.
std::string RegKey(std::string_view key, const std::vector<std::string>& values = {}) {
  std::string text = "[" + std::string(key) + "]\r\n";
  for (const std::string& value : values) text += value + "\r\n";
  return text + "\r\n";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EngineTest : public EngineFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BuildPackage());
    ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  }

  struct Placed {
    std::string path;  // UTF-8
    std::string bytes;
    std::uint32_t attributes;
    fs::FileTime creation = 0;  // 0: times not checked
    fs::FileTime lastWrite = 0;
  };

  std::vector<Placed> ExpectedFiles() {
    const std::string sys = "C:\\WINDOWS\\system32\\";
    return {
        {App("Lorvane.exe"), Source("Lorvane.exe"), fs::kAttrArchive, Time(2004, 3, 1, 9, 0, 0),
         Time(2004, 3, 15, 17, 30, 0)},
        {App("readme.txt"), Source("readme.txt"), fs::kAttrReadOnly | fs::kAttrArchive,
         Time(2003, 12, 24, 8, 15, 30), Time(2004, 1, 2, 10, 0, 0)},
        {App("notes.txt"), "the user's notes", fs::kAttrNormal},            // ASK, kept
        {App("DB\\DB.WMX"), "the user's data", fs::kAttrNormal},            // NOTEXIST, kept
        {"C:\\WINDOWS\\Lorvane\\lorvane.ini", Source("lorvane.ini"),        // read-only, replaced
         fs::kAttrHidden | fs::kAttrArchive, Time(2002, 5, 6, 7, 8, 9), Time(2002, 5, 6, 7, 8, 10)},
        {sys + "lorvhelp.dll", Source("lorvhelp.dll"), fs::kAttrArchive},
        {sys + "broken.ocx", Source("broken.ocx"), fs::kAttrArchive},
        {App("busy.exe"), busyBytes_, fs::kAttrNormal},                     // held, left
        {App("setup.bat"), Source("setup.bat"), fs::kAttrArchive},
        {App("tools\\my.app.exe"), Source("my.app.exe"), fs::kAttrArchive},
    };
  }

  void CheckFiles() {
    for (const Placed& file : ExpectedFiles()) {
      SCOPED_TRACE(file.path);
      EXPECT_EQ(Read(file.path), file.bytes);
      auto status = fs::GetStatus(Sys(file.path));
      ASSERT_TRUE(status);
      EXPECT_EQ(status->attributes, file.attributes);
      if (file.creation) {
        EXPECT_EQ(status->creationTime, file.creation);
        EXPECT_EQ(status->lastWriteTime, file.lastWrite);
      }
    }
    // The ASK entries, in list order; the answers keep readme.txt's question only.
    ASSERT_EQ(questioner_.asked.size(), 2u);
    EXPECT_EQ(questioner_.asked[0], "文件 " + App("readme.txt") + " 已存在,要覆盖吗? | 覆盖 | 保留");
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
    const std::string exe = R"("C:\\Program Files\\Lorvane\\Lorvane.exe)";
    const auto fileType = [&](const std::string& ext) {
      const std::string cls = "HKEY_CLASSES_ROOT\\" + ext + "file";
      return RegKey(cls) + RegKey(cls + "\\DefaultIcon", {"@=" + exe + ",0\""}) +
             RegKey(cls + "\\shell") + RegKey(cls + "\\shell\\open") +
             RegKey(cls + "\\shell\\open\\command", {"@=" + exe + " %1\""});
    };
    const std::string menu = "HKEY_CLASSES_ROOT\\*\\shell\\用 Lorvane 打开";
    const std::string expected =
        "REGEDIT4\r\n\r\n" + RegKey("HKEY_CLASSES_ROOT\\*") + RegKey("HKEY_CLASSES_ROOT\\*\\shell") +
        RegKey(menu) + RegKey(menu + "\\command", {"@=" + exe + "\""}) +
        RegKey("HKEY_CLASSES_ROOT\\.bat", {"@=\"batfile\""}) +
        RegKey("HKEY_CLASSES_ROOT\\.lvd", {"@=\"lvdfile\""}) +
        RegKey("HKEY_CLASSES_ROOT\\.txt", {"@=\"txtfile\""}) +
        RegKey("HKEY_CLASSES_ROOT\\batfile") + RegKey("HKEY_CLASSES_ROOT\\batfile\\shell") +
        RegKey("HKEY_CLASSES_ROOT\\batfile\\shell\\open") +
        RegKey("HKEY_CLASSES_ROOT\\batfile\\shell\\open\\command",
               {R"(@="\"Z:\\bin\\sh\" \"%1\"")"}) +
        fileType("lvd") + fileType("txt") + RegKey("HKEY_CURRENT_USER\\Software") +
        RegKey("HKEY_CURRENT_USER\\Software\\Lorvane") +
        RegKey("HKEY_CURRENT_USER\\Software\\Lorvane\\库存",
               {R"("Company"="Lorvane 软件")", R"("Install_Path"="C:\\Program Files\\Lorvane\\")"});
    EXPECT_EQ(exported.out, expected);
  }

  // vevove.exe: the embedded image, the side picture, the icon, the scrambled block, the trailer.
  void CheckUninstaller() {
    const auto image = shell::LoadResourceBytes(138, "EXE");
    ASSERT_FALSE(image.empty());
    const std::string bytes = Read(App("vevove.exe"));
    const std::size_t imageSize = image.size();
    const std::size_t blockAt = imageSize + kSidePicture.size() + kIcon.size();
    ASSERT_GT(bytes.size(), blockAt);
    EXPECT_EQ(bytes.substr(0, imageSize), std::string(image.begin(), image.end()));
    EXPECT_EQ(bytes.substr(imageSize, kSidePicture.size()), kSidePicture);
    EXPECT_EQ(bytes.substr(imageSize + kSidePicture.size(), kIcon.size()), kIcon);

    const std::vector<std::string> fields = {
        Sys(kProduct), std::to_string(kSidePicture.size()), std::to_string(imageSize),
        std::to_string(kIcon.size()), std::to_string(imageSize + kSidePicture.size()),
        "HKEY_CURRENT_USER|Software\\Lorvane\\Cache", "HKEY_LOCAL_MACHINE|Software\\Lorvane",
        "HKEY_CURRENT_USER|Software\\Microsoft\\Windows\\CurrentVersion\\Run|Lorvane",
        "HKEY_CURRENT_USER|Software\\Lorvane\\Settings|LastBackup", Sys("Lorvane\\库存"), "TRUE",
        Sys("完成"), Sys("卸载"), Sys("删除剩余文件"),
        Sys("单击“卸载”将从您的计算机上删除 Lorvane。"), "NULL", "NULL", "NULL"};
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

  // Every link of the install with its target, working folder and description (UTF-8).
  struct Link {
    std::string path, target, folder, description;
  };
  std::vector<Link> ExpectedLinks() {
    const std::string group = Folder("programs") + "\\" + std::string(kProduct) + "\\";
    const std::string name = std::string(kProduct) + ".lnk";
    const std::string exe = App("Lorvane.exe"), folder = "C:\\Program Files\\Lorvane";
    const std::string start = "启动 Lorvane 库存管理";
    return {
        {Folder("quicklaunch") + "\\" + name, exe, folder, start},
        {Folder("desktop") + "\\" + name, exe, folder, start},
        {Folder("startmenu") + "\\" + name, exe, folder, start},
        {group + name, exe, folder, start},
        {group + "文档\\notes.lnk", App("notes.txt"), folder, ""},
        {Folder("desktop") + "\\my.lnk", App("tools\\my.app.exe"), folder + "\\tools", "工具"},
        {Folder("startmenu") + "\\my.lnk", App("tools\\my.app.exe"), folder + "\\tools", "工具"},
    };
  }

  void CheckLinks() {
    std::vector<Link> links = ExpectedLinks();
    const std::string group = Folder("programs") + "\\" + std::string(kProduct) + "\\";
    links.push_back({group + "卸载 " + std::string(kProduct) + ".lnk", App("vevove.exe"),
                     "C:\\Program Files\\Lorvane", ""});
    for (const Link& link : links) {
      SCOPED_TRACE(link.path);
      auto info = LnkInfo(Host(link.path));
      EXPECT_EQ(info["Local path"], link.target);
      EXPECT_EQ(info["Working directory"], link.folder);
      if (link.description.empty()) {
        EXPECT_EQ(info.count("Description"), 0u);
      } else {
        EXPECT_EQ(info["Description"], link.description);
      }
      auto read = shell::LoadShellLink(Sys(link.path));
      ASSERT_TRUE(read);
      EXPECT_EQ(read->showCommand, 5u);
      EXPECT_FALSE(read->arguments);
      EXPECT_FALSE(read->iconLocation);
      EXPECT_EQ(read->hotKey, 0);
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

  void CheckLog() {
    std::vector<std::string> lines = {
        "[FILELIST]", App("Lorvane.exe"), App("readme.txt"), App("notes.txt"),
        "C:\\WINDOWS\\Lorvane\\lorvane.ini", "C:\\WINDOWS\\system32\\lorvhelp.dll",
        App("tools\\my.app.exe"), "",
        "[TYPELIST]", "txt", "lvd", "",
        "[RIGHTCLICK]", "FILE\\用 Lorvane 打开", "",  // the folder entry's program is missing
        "[SHORTCUTLIST]"};
    for (const Link& link : ExpectedLinks()) lines.push_back(link.path);
    EXPECT_EQ(GbkToUtf8(Read(App("setup.log"))), LogLines(lines));
  }

  // The readme opened through the txt association the install made, and the program run.
  void CheckStarted() {
    const std::filesystem::path runs = machine_.Root() / "runs.log";
    std::vector<std::string> lines;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (lines.size() < 2 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::filesystem::exists(runs)) lines = Lines(TestMachine::ReadHostFile(runs));
    }
    std::sort(lines.begin(), lines.end());
    const std::vector<std::string> expected = {
        "run", "run [" + Host(App("readme.txt")).string() + "]"};
    EXPECT_EQ(lines, expected);
  }
};

TEST_F(EngineTest, InstallsEveryFeatureOfThePackage) {
  ASSERT_NO_FATAL_FAILURE(Install());

  EXPECT_TRUE(finishView_.messages.empty());
  EXPECT_TRUE(finishView_.fileErrors.empty());
  const auto& calls = installView_.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "finish page");
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("copying 正在复制: "); }),
            10);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "copying 正在创建文件类型关联..."), calls.end());
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) { return c.starts_with("message"); }),
            0);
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
