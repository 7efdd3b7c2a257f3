/*
 * Feeds script texts to ParseScript and checks the SetupSettings that come out, field by field. A
 * test fills a TestScript by row and field, turns it into text with Text() and hands that to
 * Parse, which returns fresh settings, so no state passes from one test to the next. The fixed
 * rows hold the pages and general settings, and the file rows pushed behind them end up in
 * fileList. Besides the full script, the cases cover unknown keywords, texts that stop early,
 * values longer than their slots and malformed numbers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "setup/core/ScriptParser.h"
#include "tests/setup/support/TestPackage.h"

namespace lorvane::setup {
namespace {

// The FieldText is destroyed on return, so whatever a test reads from the settings has to outlive
// the text it was parsed from.
std::unique_ptr<SetupSettings> Parse(std::string_view text) {
  FieldText script;
  script.LoadBytes(std::vector<std::uint8_t>(text.begin(), text.end()), "");
  auto settings = std::make_unique<SetupSettings>();
  ParseScript(script, *settings);
  return settings;
}

// A script with a distinct value in every field that the parse reads.
test::TestScript FullScript() {
  test::TestScript s;
  // The value names its own position, so field 7 of row 3 is "p3s7" and a slot filled from the
  // wrong place shows up in the failure message.
  for (int page = 0; page < 5; ++page) {
    for (int slot = 0; slot < 18; ++slot) {
      s.Field(page, slot) = "p" + std::to_string(page) + "s" + std::to_string(slot);
    }
  }
  // Fields 7 to 10 are two pairs of program and extension. The closing "skip" sits behind the last
  // field that the expectations look at, here and in the next two rows.
  s.rows[5] = {"Lorvane",
               "INSTALL\\readme.txt",
               "INSTALL\\Lorvane.exe",
               "100",
               "200",
               "300",
               "400",
               "INSTALL\\a.exe",
               "abc",
               "WINDOWS_FOLDER\\b.exe",
               "xyz",
               "skip"};
  // Two pictures share this row, each as a length and an offset: 10 and 20 in fields 1 and 2, 30
  // and 40 in fields 9 and 10. Keep the numbers different, or a mix-up between them would pass
  // unnoticed.
  s.rows[6] = {"TRUE",        "10",          "20",           "Background", "16711680", "TRUE",
               "Title",       "134:0:0:F:9", "255",          "30",         "40",       "Preparing",
               "Please wait", "1500",        "134:0:0:G:12", "skip"};
  // The bars inside the first four values are plain text to the parse: each value must arrive
  // whole, bars included.
  s.rows[7] = {"HKEY_CURRENT_USER|Software\\A",
               "HKEY_CURRENT_USER|Software\\B",
               "HKEY_CURRENT_USER|Software\\C|v",
               "HKEY_LOCAL_MACHINE|Software\\D|w",
               "LorvaneKey",
               "Vendor",
               "Open with",
               "INSTALL\\open.exe",
               "Folder cmd",
               "SYSTEM_FOLDER\\f.exe",
               "skip"};
  for (int i = 0; i < 18; ++i) s.Field(8, i) = "i" + std::to_string(i);
  // Has to follow the loop, which would otherwise put "i0" back into field 0.
  s.Field(8, 0) = "TRUE";
  // File rows go behind the fixed ones, so the first one pushed is row 10, where the file list
  // starts.
  s.rows.push_back(test::FileRow({.name = "Lorvane.exe",
                                  .folder = "WINDOWS_FOLDER",
                                  .subfolder = "sub",
                                  .shortcutFlags = "7",
                                  .copyPolicy = "ASK_COPY",
                                  .storedLength = "1234",
                                  .packageOffset = "5678",
                                  .compressed = "TRUE",
                                  .shortcutDescription = "desc",
                                  .shortcutGroupFolder = "group",
                                  .shortcutName = "Lorvane",
                                  .logForUninstall = "TRUE",
                                  .quickLaunch = "TRUE",
                                  .fileTimes = "times"}));
  // Sets only three fields, to show that a sparse row still makes an entry of its own and takes
  // nothing over from the full row before it.
  s.rows.push_back(
      test::FileRow({.name = "b.dll", .folder = "SYSTEM_FOLDER", .copyPolicy = "NOTEXIST_COPY"}));
  return s;
}

TEST(ScriptParserTest, ReadsEveryRowIntoItsSettings) {
  const auto s = Parse(FullScript().Text());
  EXPECT_EQ(s->pages[0].slots[0], "p0s0");
  EXPECT_EQ(s->pages[0].slots[7], "p0s7");
  EXPECT_EQ(s->pages[1].slots[1], "p1s1");
  // Field 2 of row 1 is diverted: its text lands in agreementText, and the page slot it would have
  // filled stays empty.
  EXPECT_EQ(s->agreementText, "p1s2");
  EXPECT_TRUE(s->pages[1].slots[2].Empty());
  EXPECT_EQ(s->pages[1].slots[3], "p1s3");
  EXPECT_EQ(s->pages[4].slots[7], "p4s7");

  EXPECT_EQ(s->productName, "Lorvane");
  EXPECT_EQ(s->readmeFile, "INSTALL\\readme.txt");
  EXPECT_EQ(s->runFile, "INSTALL\\Lorvane.exe");
  EXPECT_EQ(s->sidePictureLength, 100);
  EXPECT_EQ(s->sidePictureOffset, 200);
  EXPECT_EQ(s->iconLength, 300);
  EXPECT_EQ(s->iconOffset, 400);
  EXPECT_EQ(s->fileTypes[0].program, "INSTALL\\a.exe");
  EXPECT_EQ(s->fileTypes[0].extension, "abc");
  EXPECT_EQ(s->fileTypes[1].program, "WINDOWS_FOLDER\\b.exe");
  EXPECT_EQ(s->fileTypes[1].extension, "xyz");

  EXPECT_TRUE(s->showBackground);
  EXPECT_EQ(s->backgroundPictureLength, 10);
  EXPECT_EQ(s->backgroundPictureOffset, 20);
  EXPECT_EQ(s->backgroundCaption, "Background");
  EXPECT_EQ(s->backgroundColor, 16711680);
  EXPECT_TRUE(s->backgroundHasCaption);
  EXPECT_EQ(s->backgroundText, "Title");
  EXPECT_EQ(s->backgroundFont, "134:0:0:F:9");
  EXPECT_EQ(s->backgroundTextColor, 255);
  EXPECT_EQ(s->splashPictureLength, 30);
  EXPECT_EQ(s->splashPictureOffset, 40);
  EXPECT_EQ(s->preparingCaption, "Preparing");
  EXPECT_EQ(s->preparingText, "Please wait");
  EXPECT_EQ(s->splashDuration, 1500);
  EXPECT_EQ(s->preparingFont, "134:0:0:G:12");

  EXPECT_EQ(s->uninstallerTexts[0], "HKEY_CURRENT_USER|Software\\A");
  EXPECT_EQ(s->uninstallerTexts[3], "HKEY_LOCAL_MACHINE|Software\\D|w");
  EXPECT_EQ(s->registryKeyName, "LorvaneKey");
  EXPECT_EQ(s->companyName, "Vendor");
  EXPECT_EQ(s->fileMenuText, "Open with");
  EXPECT_EQ(s->fileMenuProgram, "INSTALL\\open.exe");
  EXPECT_EQ(s->folderMenuText, "Folder cmd");
  EXPECT_EQ(s->folderMenuProgram, "SYSTEM_FOLDER\\f.exe");

  // Kept as the raw text "TRUE" among the interface texts, not turned into a bool like the flags
  // above.
  EXPECT_EQ(s->interfaceTexts[kLanguageFlag], "TRUE");
  EXPECT_EQ(s->interfaceTexts[17], "i17");

  // Fatal on a wrong count, because the lines below index entries 0 and 1.
  ASSERT_EQ(s->fileList.Count(), 2);
  const FileEntry& e = s->fileList.Entries()[0];
  EXPECT_EQ(e.name, "Lorvane.exe");
  EXPECT_EQ(e.folderKind, kWindowsFolderKind);
  EXPECT_EQ(e.subfolder, "sub");
  EXPECT_EQ(e.shortcutFlags, 7);
  EXPECT_EQ(e.copyPolicy, kAskCopy);
  EXPECT_EQ(e.storedLength, 1234);
  EXPECT_EQ(e.packageOffset, 5678);
  EXPECT_TRUE(e.compressed);
  EXPECT_EQ(e.shortcutDescription, "desc");
  EXPECT_EQ(e.shortcutGroupFolder, "group");
  EXPECT_EQ(e.shortcutName, "Lorvane");
  EXPECT_TRUE(e.logForUninstall);
  EXPECT_TRUE(e.quickLaunch);
  EXPECT_EQ(e.fileTimes, "times");
  const FileEntry& b = s->fileList.Entries()[1];
  EXPECT_EQ(b.folderKind, kSystemFolderKind);
  EXPECT_EQ(b.copyPolicy, kKeepExistingCopy);
  EXPECT_FALSE(b.compressed);
  // Parsing leaves the cursor on the first entry, not behind the last one added. The tests that
  // call Current() straight after a parse depend on this.
  EXPECT_EQ(s->fileList.CursorIndex(), 0);
}

TEST(ScriptParserTest, KeywordsAndFlagsAreExactAndCaseSensitive) {
  const struct {
    // The first three members are written into the script, the other three are the expected
    // results. The flag is tried in two places at once, the compressed field of a file and field 0
    // of row 6.
    std::string folder, policy, flag;
    std::int32_t kind, copy;
    bool set;
  } cases[] = {
      {"WINDOWS_FOLDER", "OVERWRITE_COPY", "TRUE", kWindowsFolderKind, kOverwriteCopy, true},
      {"SYSTEM_FOLDER", "NOTEXIST_COPY", "TRUE", kSystemFolderKind, kKeepExistingCopy, true},
      {"", "ASK_COPY", "true", kInstallFolderKind, kAskCopy, false},
      {"windows_folder", "ask_copy", "True", kInstallFolderKind, kOverwriteCopy, false},
      {"SYSTEM_FOLDERS", "", "TRUE ", kInstallFolderKind, kOverwriteCopy, false},
      {"INSTALL_FOLDER", "NOTEXIST", "1", kInstallFolderKind, kOverwriteCopy, false},
  };
  // Anything but an exact match falls back to the install folder, to overwriting and to false.
  // "SYSTEM_FOLDERS" therefore gives kInstallFolderKind although it begins with a known keyword,
  // and "TRUE " with its trailing blank counts as false.
  for (const auto& c : cases) {
    test::TestScript script;
    script.Field(6, 0) = c.flag;
    script.rows.push_back(test::FileRow(
        {.name = "f", .folder = c.folder, .copyPolicy = c.policy, .compressed = c.flag}));
    const auto s = Parse(script.Text());
    ASSERT_EQ(s->fileList.Count(), 1);
    const FileEntry& e = s->fileList.Current();
    EXPECT_EQ(e.folderKind, c.kind) << c.folder;
    EXPECT_EQ(e.copyPolicy, c.copy) << c.policy;
    EXPECT_EQ(e.compressed, c.set) << c.flag;
    EXPECT_EQ(s->showBackground, c.set) << c.flag;
  }
}

TEST(ScriptParserTest, ShortScriptsLeaveTheRestEmpty) {
  for (std::string_view text : {std::string_view(""), std::string_view("Welcome\x07"),
                                std::string_view("no terminator at all")}) {
    const auto s = Parse(text);
    // A field counts only once its 0x07 has been read: "Welcome\x07" fills the slot, while the
    // text without that byte leaves it empty, just as the empty script does.
    EXPECT_EQ(s->pages[0].slots[0], text == "Welcome\x07" ? "Welcome" : "");
    EXPECT_TRUE(s->productName.Empty());
    EXPECT_EQ(s->sidePictureLength, 0);
    EXPECT_FALSE(s->showBackground);
    EXPECT_EQ(s->interfaceTexts[0], "");
    EXPECT_EQ(s->fileList.Count(), 0);
  }
  // No row 10 at all, and an empty first field in row 10, both give no files.
  EXPECT_EQ(Parse(test::TestScript().Text())->fileList.Count(), 0);
  // An empty name ends the list at once, so the row for after.txt behind it is not picked up
  // either.
  test::TestScript emptyName;
  emptyName.rows.push_back(test::FileRow({.name = ""}));
  emptyName.rows.push_back(test::FileRow({.name = "after.txt"}));
  EXPECT_EQ(Parse(emptyName.Text())->fileList.Count(), 0);
}

TEST(ScriptParserTest, FileListEndsAtTheEndOfTheTextWithoutAClosingRow) {
  test::TestScript script;
  // No row with an empty name follows "c", so running out of text has to end the list and still
  // keep the last entry.
  for (const char* name : {"a", "b", "c"}) script.rows.push_back(test::FileRow({.name = name}));
  const auto s = Parse(script.Text());
  ASSERT_EQ(s->fileList.Count(), 3);
  EXPECT_EQ(s->fileList.Entries()[2].name, "c");
}

TEST(ScriptParserTest, OverlongTextsAreCutToTheirSlots) {
  test::TestScript script;
  // Each value is longer than its slot. The excess must be dropped rather than read as the next
  // field, otherwise the rows behind it would shift and the single file row would not be found.
  script.Field(0, 0) = std::string(300, 'w');
  script.Field(1, 2) = std::string(5000, 'g');  // agreement: the field buffer's limit
  script.Field(5, 0) = std::string(1000, 'n');
  script.Field(5, 8) = "html";
  script.Field(6, 3) = std::string(100, 'c');
  script.Field(7, 4) = std::string(6000, 'k');
  // 4099 characters just fit the field buffer, so for fileTimes it is the entry's own slot that
  // cuts the text, down to 63.
  script.rows.push_back(test::FileRow({.name = std::string(400, 'f'),
                                       .subfolder = std::string(200, 's'),
                                       .shortcutName = std::string(70, 'l'),
                                       .fileTimes = std::string(4099, 't')}));
  const auto s = Parse(script.Text());
  EXPECT_EQ(s->pages[0].slots[0].Str(), std::string(255, 'w'));
  EXPECT_EQ(s->agreementText, std::string(4099, 'g'));
  EXPECT_EQ(s->productName.Str(), std::string(255, 'n'));
  // The slot holds three characters, so "html" loses its last letter.
  EXPECT_EQ(s->fileTypes[0].extension, "htm");
  EXPECT_EQ(s->backgroundCaption.Str(), std::string(67, 'c'));
  EXPECT_EQ(s->registryKeyName, std::string(4099, 'k'));
  ASSERT_EQ(s->fileList.Count(), 1);
  const FileEntry& e = s->fileList.Current();
  EXPECT_EQ(e.name.Str(), std::string(255, 'f'));
  EXPECT_EQ(e.subfolder.Str(), std::string(127, 's'));
  EXPECT_EQ(e.shortcutName.Str(), std::string(63, 'l'));
  EXPECT_EQ(e.fileTimes.Str(), std::string(63, 't'));
}

TEST(ScriptParserTest, NumbersAreLenient) {
  test::TestScript script;
  script.Field(5, 3) = "  -12kB";
  script.Field(5, 4) = "abc";
  script.Field(5, 5) = "99999999999";
  const auto s = Parse(script.Text());
  // Leading blanks are skipped and reading stops at the first character that is no digit, so "
  // -12kB" gives -12. "abc" has no digits and gives 0, and 99999999999 is held at the largest
  // 32-bit value instead of wrapping round.
  EXPECT_EQ(s->sidePictureLength, -12);
  EXPECT_EQ(s->sidePictureOffset, 0);
  EXPECT_EQ(s->iconLength, 2147483647);
}

}  // namespace
}  // namespace lorvane::setup
