/*
 * Holds the expected results of installing the feature package, and the checks that compare a test
 * machine with them: placed files, registry export, shortcuts, install log and started programs.
 * Expected texts are built in UTF-8 and converted with text::Sys where the platform layer is
 * asked. The tables depend on each other, as the log takes its shortcut section from
 * FeatureLoggedLinks, so a change to the package usually touches several of them.
 */
#include "tests/support/FeatureInstall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "platform/fs/FileTimes.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tests/support/CalendarTime.h"
#include "tests/support/FeaturePackage.h"
#include "tests/support/LnkInfo.h"
#include "tests/support/WaitForFile.h"

namespace lorvane::test {
namespace {

std::string App(std::string_view name) { return FeatureApp(name); }

// Asks the current machine, so a test machine has to be in place before a function that builds
// link paths is called. The path comes back in GBK and is converted, because the expected texts
// are UTF-8.
std::string Folder(std::string_view name) {
  return text::GbkToUtf8(fs::Machine::Current().SpecialFolder(name));
}

// One key of a REGEDIT4 export with its value lines.
std::string RegKey(std::string_view key, const std::vector<std::string>& values = {}) {
  // A key without values still gets its header and the blank line that ends it: "[K]", then an
  // empty line.
  std::string text = "[" + std::string(key) + "]\r\n";
  for (const std::string& value : values) text += value + "\r\n";
  return text + "\r\n";
}

}  // namespace

// File times count 100-nanosecond steps, hence the factor of 10,000,000 per second: one second
// past midnight on 1 January 1970 gives kUnixEpochFileTime + 10,000,000. timegm reads the fields
// as UTC, so the result does not depend on the time zone of the host.
fs::FileTime UtcFileTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm time = CalendarTime(year, month, day, hour, minute, second);
  return fs::kUnixEpochFileTime + static_cast<fs::FileTime>(timegm(&time)) * 10000000ULL;
}

// Looks at each file from two sides: its bytes through the host path, its attributes and times
// through the platform layer.
void ExpectPlaced(TestMachine& machine, const std::vector<PlacedFile>& files) {
  for (const PlacedFile& file : files) {
    SCOPED_TRACE(file.path);
    EXPECT_EQ(TestMachine::ReadHostFile(machine.Host(file.path)), file.bytes);
    auto status = fs::GetStatus(text::Sys(file.path));
    // A failed ASSERT returns from this function only: the remaining files are skipped, but the
    // calling test goes on.
    ASSERT_TRUE(status);
    EXPECT_EQ(status->attributes, file.attributes);
    // Entries that name no creation time have neither of their times checked.
    if (file.creation) {
      EXPECT_EQ(status->creationTime, file.creation);
      EXPECT_EQ(status->lastWriteTime, file.lastWrite);
    }
  }
}

// Every file the test looks for after the install, including those the install had to leave alone.
// The kept ones hold the user's text and plain attributes instead of the package's bytes, which is
// how an unwanted overwrite shows up.
std::vector<PlacedFile> FeaturePlacedFiles(const std::filesystem::path& sources) {
  const auto source = [&](std::string_view name) {
    return FeatureSource(sources, "files/" + std::string(name));
  };
  const std::string sys = "C:\\WINDOWS\\system32\\";
  return {
      {App("Lorvane.exe"), source("Lorvane.exe"), fs::kAttrArchive,
       UtcFileTime(2004, 3, 1, 9, 0, 0), UtcFileTime(2004, 3, 15, 17, 30, 0)},
      // ASK, overwritten
      {App("readme.txt"), source("readme.txt"), fs::kAttrReadOnly | fs::kAttrArchive,
       UtcFileTime(2003, 12, 24, 8, 15, 30), UtcFileTime(2004, 1, 2, 10, 0, 0)},
      {App("notes.txt"), "the user's notes", fs::kAttrNormal},      // ASK, kept
      {App("DB\\DB.WMX"), "the user's data", fs::kAttrNormal},      // NOTEXIST, kept
      {"C:\\WINDOWS\\Lorvane\\lorvane.ini", source("lorvane.ini"),  // ALWAYS over read-only
       fs::kAttrHidden | fs::kAttrArchive, UtcFileTime(2002, 5, 6, 7, 8, 9),
       UtcFileTime(2002, 5, 6, 7, 8, 10)},
      {"C:\\WINDOWS\\lorvane.hlp", source("lorvane.hlp"), fs::kAttrArchive},
      {sys + "lorvhelp.dll", source("lorvhelp.dll"), fs::kAttrArchive},
      {sys + "broken.ocx", source("broken.ocx"), fs::kAttrArchive},
      {App("busy.exe"), source("busy.exe"), fs::kAttrArchive},
      {App("setup.bat"), source("setup.bat"), fs::kAttrArchive},
      {App("tools\\my.app.exe"), source("my.app.exe"), fs::kAttrArchive},
  };
}

std::string FeatureRegistryExport() {
  // Opens a quote and does not close it. The users append the rest of the value and the closing
  // quote, so the icon line becomes @="C:\\Program Files\\Lorvane\\Lorvane.exe,0". The doubled
  // backslashes are the export format's own escapes, kept by the raw string.
  const std::string exe = R"("C:\\Program Files\\Lorvane\\Lorvane.exe)";
  // The five keys of one registered file type. For "lvd" they start at HKEY_CLASSES_ROOT\lvdfile,
  // and the key .lvd further down points to that class by name.
  const auto fileType = [&](const std::string& ext) {
    const std::string cls = "HKEY_CLASSES_ROOT\\" + ext + "file";
    return RegKey(cls) + RegKey(cls + "\\DefaultIcon", {"@=" + exe + ",0\""}) +
           RegKey(cls + "\\shell") + RegKey(cls + "\\shell\\open") +
           RegKey(cls + "\\shell\\open\\command", {"@=" + exe + " %1\""});
  };
  const std::string menu = "HKEY_CLASSES_ROOT\\*\\shell\\用 Lorvane 打开";
  // The result is one string, so the order of keys is part of the expectation: each parent comes
  // before its children, siblings are sorted by name, and keys that exist only as parents are
  // listed without values.
  return "REGEDIT4\r\n\r\n" + RegKey("HKEY_CLASSES_ROOT\\*") +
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
         RegKey(
             "HKEY_CURRENT_USER\\Software\\Lorvane\\库存",
             {R"("Company"="Lorvane 软件")", R"("Install_Path"="C:\\Program Files\\Lorvane\\")"});
}

// The shortcuts that the install log records, in the order in which it lists them, since
// FeatureInstallLog copies their paths from here one by one. An empty last field means the link
// has no description.
std::vector<FeatureLink> FeatureLoggedLinks() {
  const std::string group = Folder("programs") + "\\" + std::string(kFeatureProduct) + "\\";
  const std::string name = std::string(kFeatureProduct) + ".lnk";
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

// Kept apart from the logged links because the expected log does not list it.
FeatureLink FeatureUninstallLink() {
  const std::string group = Folder("programs") + "\\" + std::string(kFeatureProduct) + "\\";
  return {group + "卸载 " + std::string(kFeatureProduct) + ".lnk", App("vevove.exe"),
          "C:\\Program Files\\Lorvane", ""};
}

// Reads the link twice, from the host file with LnkInfo and through the platform's own loader, so
// that a mistake shared by the loader and the writer would still be noticed.
void ExpectLink(TestMachine& machine, const FeatureLink& link, bool plain) {
  SCOPED_TRACE(link.path);
  auto info = LnkInfo(machine.Host(link.path));
  EXPECT_EQ(info["Local path"], link.target);
  EXPECT_EQ(info["Working directory"], link.folder);
  if (link.description.empty()) {
    // Asks whether the field is there at all. Comparing its text with an empty one could not tell
    // a missing description from an empty one.
    EXPECT_EQ(info.count("Description"), 0u);
  } else {
    EXPECT_EQ(info["Description"], link.description);
  }
  auto read = shell::LoadShellLink(text::Sys(link.path));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->showCommand, 5u);
  // Set for links that should carry no arguments, icon or hot key. For the others these three are
  // left to the caller.
  if (plain) {
    EXPECT_FALSE(read->arguments);
    EXPECT_FALSE(read->iconLocation);
    EXPECT_EQ(read->hotKey, 0);
  }
}

std::string FeatureInstallLog() {
  // The file section is shorter than FeaturePlacedFiles: DB.WMX, lorvane.hlp, broken.ocx, busy.exe
  // and setup.bat are placed or kept but not logged. A file added to the package may therefore
  // need an entry there and none here.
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
                                    "",  // the folder entry's program is missing
                                    "[SHORTCUTLIST]"};
  for (const FeatureLink& link : FeatureLoggedLinks()) lines.push_back(link.path);
  std::string text;
  // Every line ends in two carriage returns and a line feed, the empty lines between the sections
  // included.
  for (const std::string& line : lines) text += line + "\r\r\n";
  return text;
}

// Checks the two programs started by the install by the lines they leave in runs: one without
// arguments and one that was given the readme's path.
void ExpectStarted(TestMachine& machine, const std::filesystem::path& runs) {
  std::vector<std::string> lines = WaitForLines(runs, 2);
  // The two programs run on their own and may write in either order. Sorting puts the bare "run"
  // first, since it is a prefix of the other line, and the expected list is written that way.
  std::sort(lines.begin(), lines.end());
  const std::vector<std::string> expected = {
      "run", "run [" + machine.Host(App("readme.txt")).string() + "]"};
  EXPECT_EQ(lines, expected);
}

}  // namespace lorvane::test
