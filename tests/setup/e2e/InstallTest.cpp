// The package of every feature installed through the five pages as a user would: splash with
// its preparing box, background, both answers to the overwrite question, every finish box.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <span>
#include <sstream>
#include <thread>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "platform/fs/Files.h"
#include "platform/shell/Resources.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tests/setup/e2e/E2eFixture.h"
#include "tests/support/LnkInfo.h"

namespace lorvane::test {
namespace {

using text::Sys;

std::string App(std::string_view name) { return std::string(E2eFixture::kApp) + std::string(name); }

// A local time of the runs' zone (UTC) as a FILETIME.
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
  struct Placed {
    std::string path;  // UTF-8
    std::string bytes;
    std::uint32_t attributes;
    fs::FileTime creation = 0;  // 0: times not checked
    fs::FileTime lastWrite = 0;
  };

  void CheckFiles() {
    const std::string sys = "C:\\WINDOWS\\system32\\";
    const std::vector<Placed> files = {
        {App("Lorvane.exe"), Source("Lorvane.exe"), fs::kAttrArchive, Time(2004, 3, 1, 9, 0, 0),
         Time(2004, 3, 15, 17, 30, 0)},
        {App("readme.txt"), Source("readme.txt"), fs::kAttrReadOnly | fs::kAttrArchive,
         Time(2003, 12, 24, 8, 15, 30), Time(2004, 1, 2, 10, 0, 0)},  // ASK, overwritten
        {App("notes.txt"), "the user's notes", fs::kAttrNormal},      // ASK, kept
        {App("DB\\DB.WMX"), "the user's data", fs::kAttrNormal},      // NOTEXIST, kept
        {"C:\\WINDOWS\\Lorvane\\lorvane.ini", Source("lorvane.ini"),  // ALWAYS over read-only
         fs::kAttrHidden | fs::kAttrArchive, Time(2002, 5, 6, 7, 8, 9), Time(2002, 5, 6, 7, 8, 10)},
        {"C:\\WINDOWS\\lorvane.hlp", Source("lorvane.hlp"), fs::kAttrArchive},
        {sys + "lorvhelp.dll", Source("lorvhelp.dll"), fs::kAttrArchive},
        {sys + "broken.ocx", Source("broken.ocx"), fs::kAttrArchive},
        {App("setup.bat"), Source("setup.bat"), fs::kAttrArchive},
        {App("tools\\my.app.exe"), Source("my.app.exe"), fs::kAttrArchive},
    };
    for (const Placed& file : files) {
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
    // The dll registered once; the ocx that is no module failed to load, quietly.
    EXPECT_EQ(TestMachine::ReadHostFile(WorkFile("module.log")), "register\n");
    // setup.bat ran in the install folder and was waited for.
    EXPECT_EQ(Read(App("bat-ran.txt")), "ran\n");
  }

  void CheckRegistry() {
    const std::string exe = R"("C:\\Program Files\\Lorvane\\Lorvane.exe)";
    const auto fileType = [&](const std::string& ext) {
      const std::string cls = "HKEY_CLASSES_ROOT\\" + ext + "file";
      return RegKey(cls) + RegKey(cls + "\\DefaultIcon", {"@=" + exe + ",0\""}) +
             RegKey(cls + "\\shell") + RegKey(cls + "\\shell\\open") +
             RegKey(cls + "\\shell\\open\\command", {"@=" + exe + " %1\""});
    };
    const std::string menu = "HKEY_CLASSES_ROOT\\*\\shell\\用 Lorvane 打开";
    // The machine's own .bat association, and what the install wrote; the folder entry's
    // program is missing, so it has no key.
    const std::string expected =
        "REGEDIT4\r\n\r\n" + RegKey("HKEY_CLASSES_ROOT\\*") +
        RegKey("HKEY_CLASSES_ROOT\\*\\shell") + RegKey(menu) +
        RegKey(menu + "\\command", {"@=" + exe + "\""}) +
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
    EXPECT_EQ(RegExport(), expected);
  }

  // vevove.exe: the embedded image, the pictures, the scrambled block and the trailer.
  void CheckUninstaller() {
    const auto image = shell::LoadResourceBytes(138, "EXE");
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

  struct Link {
    std::string path, target, folder, description;  // UTF-8
  };
  // In the order setup makes them: entry by entry, Quick Launch, desktop, Start menu, group.
  std::vector<Link> LoggedLinks() {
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
    std::vector<Link> links = LoggedLinks();
    links.push_back({Folder("programs") + "\\" + std::string(kProduct) + "\\卸载 " +
                         std::string(kProduct) + ".lnk",
                     App("vevove.exe"), "C:\\Program Files\\Lorvane", ""});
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
    }
    std::size_t all = 0;
    for (const auto& item :
         std::filesystem::recursive_directory_iterator(Host("C:\\Documents and Settings"))) {
      all += item.path().extension() == ".lnk";
    }
    EXPECT_EQ(all, links.size());
  }

  void CheckLog() {
    std::vector<std::string> lines = {"[FILELIST]",
                                      App("Lorvane.exe"),
                                      App("readme.txt"),
                                      App("notes.txt"),
                                      "C:\\WINDOWS\\Lorvane\\lorvane.ini",
                                      "C:\\WINDOWS\\system32\\lorvhelp.dll",
                                      App("tools\\my.app.exe"),
                                      "",
                                      "[TYPELIST]",
                                      "txt",
                                      "lvd",
                                      "",
                                      "[RIGHTCLICK]",
                                      "FILE\\用 Lorvane 打开",
                                      "",
                                      "[SHORTCUTLIST]"};
    for (const Link& link : LoggedLinks()) lines.push_back(link.path);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\r\r\n";
    EXPECT_EQ(text::GbkToUtf8(Read(App("setup.log"))), expected);
  }

  // The readme opened through the txt association of the install, and the program run.
  void CheckStarted() {
    const std::filesystem::path runs = WorkFile("runs.log");
    std::vector<std::string> lines;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (lines.size() < 2 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::filesystem::exists(runs)) lines = Lines(TestMachine::ReadHostFile(runs));
    }
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"run", "run [" + Host(App("readme.txt")).string() + "]"}));
  }
};

TEST_F(InstallTest, EveryFeatureThroughTheWizard) {
  ASSERT_NO_FATAL_FAILURE(PrepareTargets());
  const std::vector<std::string> log = Run(Package(), kWalk);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  const std::string product = "\"" + std::string(kProduct) + "\"";
  // Splash with its preparing box, ended by its clock; the background; the side panel; the
  // pages; the two questions of the ASK entries; Finish.
  EXPECT_EQ(Only(log, {"show", "page", "message", "end", "exit", "fail"}),
            (std::vector<std::string>{
                "show \"\"", "show \"安装向导\"", "end \"\" 1", "show \"Lorvane 安装背景\"",
                "show \"SETUP\"", "page 1", "show " + product, "page 2", "page 3", "page 4",
                "show " + product, "end " + product + " 1", "show " + product,
                "end " + product + " 2", "page 5", "end " + product + " 12325", "exit 0"}));

  CheckFiles();
  CheckRegistry();
  CheckUninstaller();
  CheckLog();
  CheckLinks();
  CheckStarted();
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
