// The registry API over its file on a test machine.
#include <gtest/gtest.h>

#include "platform/registry/DefaultRegistry.h"
#include "platform/registry/RegNames.h"
#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::registry {
namespace {

using test::TestMachine;
using text::Sys;

// Collects the names in the order EnumValues gives them, so a test can compare the order as well
// as the content. When the read fails, the test is marked failed with the registry's last error,
// and value_or supplies an empty list so that the loop never touches a missing result.
std::vector<std::string> ValueNames(Registry& reg, Root root, std::string_view key) {
  std::vector<std::string> names;
  auto values = reg.EnumValues(root, key);
  EXPECT_TRUE(values) << reg.LastError();
  for (const auto& v : values.value_or(std::vector<RegValue>{})) names.push_back(v.name);
  return names;
}

// Each test runs on a fixture object of its own, so it starts with a new machine and that
// machine's registry file. Changes go through reg; results are checked through reg, through a
// second Registry opened on the same file (which shows what was really stored), or on the raw
// bytes.
class RegistryTest : public ::testing::Test {
 protected:
  // Goes past the registry API, so a test can check the stored form itself, or that a refused call
  // left the file byte for byte as it was.
  std::string FileBytes() { return TestMachine::ReadHostFile(reg.File()); }

  // Must stay above reg: members are built in the order of declaration, and Registry::Current()
  // takes the registry file of the machine that exists at that moment.
  TestMachine machine;
  Registry reg = Registry::Current();
};

TEST_F(RegistryTest, NewMachineGetsTheBatAssociation) {
  EXPECT_EQ(reg.File(), machine.Get().RegistryFile());
  // The empty value name stands for a key's default value. For an extension it names the class,
  // here batfile, whose shell\open\command key holds the command checked next.
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, ".bat", ""), "batfile");
  EXPECT_EQ(reg.QueryString(Root::ClassesRoot, "batfile\\shell\\open\\command", ""),
            std::string(kBatOpenCommand));
  // The stored form: the default value is written as @, and each quote or backslash in the data
  // gets a backslash before it, so "Z:\bin\sh" becomes \"Z:\\bin\\sh\". Lines end in CR LF.
  EXPECT_NE(FileBytes().find("[HKEY_CLASSES_ROOT\\batfile\\shell\\open\\command]\r\n"
                             "@=\"\\\"Z:\\\\bin\\\\sh\\\" \\\"%1\\\"\"\r\n"),
            std::string::npos);
}

TEST_F(RegistryTest, KeysMatchIgnoringCaseAndKeepTheirFirstCase) {
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Vendor\\MyApp"));
  // Has to go into the key made above and add only Sub. If the other case made a second key, the
  // EnumKeys call on VENDOR below would list more than the one MyApp.
  EXPECT_TRUE(reg.CreateKey(Root::CurrentUser, "SOFTWARE\\VENDOR\\MYAPP\\Sub"));
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "software\\vendor\\myapp"));
  // Each root is a tree of its own; a key under one is not found under another.
  EXPECT_FALSE(reg.OpenKey(Root::LocalMachine, "software\\vendor\\myapp"));
  EXPECT_EQ(reg.EnumKeys(Root::CurrentUser, "software\\VENDOR"), std::vector<std::string>{"MyApp"});
  EXPECT_EQ(reg.EnumKeys(Root::CurrentUser, "Software\\Vendor\\MyApp"),
            std::vector<std::string>{"Sub"});

  ASSERT_TRUE(
      reg.SetString(Root::CurrentUser, "software\\vendor\\myapp", "Install_Path", "C:\\A\\"));
  // The second write replaces the data but not the spelling of the name: one value is left, called
  // Install_Path and holding C:\B\.
  ASSERT_TRUE(
      reg.SetString(Root::CurrentUser, "SOFTWARE\\Vendor\\MyApp", "INSTALL_PATH", "C:\\B\\"));
  EXPECT_EQ(reg.QueryString(Root::CurrentUser, "Software\\Vendor\\MyApp", "install_path"),
            "C:\\B\\");
  auto values = reg.EnumValues(Root::CurrentUser, "Software\\Vendor\\MyApp");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->size(), 1u);
  EXPECT_EQ(values->at(0).name, "Install_Path");
  EXPECT_NE(FileBytes().find("[HKEY_CURRENT_USER\\Software\\Vendor\\MyApp]"), std::string::npos);
}

TEST_F(RegistryTest, GbkNamesAndTextsRoundTripThroughTheFile) {
  // 誠 and 運 end in the trail byte 0x5C, which must not split the path.
  const std::string key = Sys("软件\\誠運\\右键菜单");
  const std::string name = Sys("公司");
  const std::string value = Sys("C:\\程序\\誠");
  ASSERT_TRUE(reg.CreateKey(Root::ClassesRoot, key));
  ASSERT_TRUE(reg.SetString(Root::ClassesRoot, key, name, value));
  // One child with both characters in its name. Had the byte 0x5C been taken for a separator, the
  // listing would show a shorter name with further keys below it.
  EXPECT_EQ(reg.EnumKeys(Root::ClassesRoot, Sys("软件")), std::vector<std::string>{Sys("誠運")});

  Registry again(reg.File());
  EXPECT_EQ(again.QueryString(Root::ClassesRoot, key, name), value);
  // A key line holds the path with its bytes unchanged: backslashes are not doubled here as they
  // are in value data, whether they separate keys or belong to a character.
  EXPECT_NE(FileBytes().find("[HKEY_CLASSES_ROOT\\" + key + "]"), std::string::npos);
  // A GBK key name differs from one with a letter where its trail byte is.
  EXPECT_FALSE(reg.OpenKey(Root::ClassesRoot, Sys("软件\\") + "\xD5\x7C"));
}

TEST_F(RegistryTest, ValuesOfEveryTypeAndTheDefaultValue) {
  const std::string k = "Software\\Types";
  ASSERT_TRUE(reg.CreateKey(Root::LocalMachine, k));
  EXPECT_TRUE(reg.SetString(Root::LocalMachine, k, "", "default"));
  EXPECT_TRUE(reg.SetExpandString(Root::LocalMachine, k, "Path", "%WINDIR%\\x"));
  EXPECT_TRUE(reg.SetDword(Root::LocalMachine, k, "Count", 7));
  // The length is given because the data starts with a NUL byte, at which a plain C string would
  // end.
  EXPECT_TRUE(reg.SetBinary(Root::LocalMachine, k, "Blob", std::string("\0\xFF", 2)));

  EXPECT_EQ(reg.QueryString(Root::LocalMachine, k, ""), "default");
  // An expand string comes back as it was set; the query does not replace %WINDIR%. Its type is
  // kept apart from the data and checked on the next line.
  EXPECT_EQ(reg.QueryString(Root::LocalMachine, k, "path"), "%WINDIR%\\x");
  EXPECT_EQ(reg.QueryValue(Root::LocalMachine, k, "path")->type, kRegExpandSz);
  EXPECT_EQ(reg.QueryDword(Root::LocalMachine, k, "count"), 7u);
  EXPECT_EQ(reg.QueryValue(Root::LocalMachine, k, "Blob")->data, std::string("\0\xFF", 2));
  // The typed queries fail on a value of another type instead of converting it, so a failure does
  // not prove that the value is missing.
  EXPECT_FALSE(reg.QueryString(Root::LocalMachine, k, "Count"));  // not a string
  EXPECT_FALSE(reg.QueryDword(Root::LocalMachine, k, "Path"));
  EXPECT_FALSE(reg.QueryString(Root::LocalMachine, k, "Missing"));
  EXPECT_EQ(reg.LastError(), "value not found");

  // The order in which the values were set above. The default value has no special place; it
  // stands first because it was set first.
  const std::vector<std::string> order{"", "Path", "Count", "Blob"};
  EXPECT_EQ(ValueNames(reg, Root::LocalMachine, k), order);
  // Overwriting keeps the place; the order survives a reload.
  EXPECT_TRUE(reg.SetDword(Root::LocalMachine, k, "", 1));
  // The default value was just turned from a string into a number, so neither new data nor a new
  // type may move a value to the end.
  Registry again(reg.File());
  EXPECT_EQ(ValueNames(again, Root::LocalMachine, k), order);
}

TEST_F(RegistryTest, ValuesOfARootKeyAndOfMissingKeys) {
  // An empty path means the root key itself, which takes values without any CreateKey before it.
  EXPECT_TRUE(reg.SetString(Root::CurrentConfig, "", "AtRoot", "yes"));
  EXPECT_EQ(Registry(reg.File()).QueryString(Root::CurrentConfig, "", "atroot"), "yes");
  // Setting a value does not create its key; CreateKey has to come first.
  EXPECT_FALSE(reg.SetString(Root::CurrentUser, "Software\\Nowhere", "x", "y"));
  EXPECT_EQ(reg.LastError(), "key not found");
  EXPECT_FALSE(reg.OpenKey(Root::CurrentUser, "Software\\Nowhere"));
  EXPECT_FALSE(reg.EnumKeys(Root::CurrentUser, "Software\\Nowhere"));
  EXPECT_FALSE(reg.EnumValues(Root::CurrentUser, "Software\\Nowhere"));
  // Deleting a value that is not there is a failure, not a silent success.
  EXPECT_FALSE(reg.DeleteValue(Root::CurrentConfig, "", "never"));
  EXPECT_TRUE(reg.DeleteValue(Root::CurrentConfig, "", "ATROOT"));
  EXPECT_FALSE(reg.QueryString(Root::CurrentConfig, "", "AtRoot"));
}

TEST_F(RegistryTest, InvalidPathsFail) {
  // Covers a leading backslash, an empty part in the middle, two backslashes at the end, a line
  // break, a NUL and a GBK lead byte without its trail byte. The NUL case needs its length of 4,
  // or the string would be just "n", a valid name.
  for (const std::string& path :
       std::vector<std::string>{"\\Lead", "a\\\\b", "a\\b\\\\", "bad\r\nname",
                                std::string("n\0ul", 4), std::string("\x81", 1)}) {
    EXPECT_FALSE(reg.CreateKey(Root::CurrentUser, path)) << path;
    EXPECT_FALSE(reg.OpenKey(Root::CurrentUser, path)) << path;
  }
  // A single backslash at the end is accepted and dropped, so the key is then found without it.
  EXPECT_TRUE(reg.CreateKey(Root::CurrentUser, "Trailing\\"));
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "trailing"));
  // Brackets, =, ; and @ have a meaning in the file's text format. Opening the key through a new
  // Registry shows that such a name survives being written and parsed again.
  EXPECT_TRUE(reg.CreateKey(Root::ClassesRoot, "*\\shell\\Open [x]=;@\\command"));
  EXPECT_TRUE(Registry(reg.File()).OpenKey(Root::ClassesRoot, "*\\shell\\Open [x]=;@\\command"));
}

TEST_F(RegistryTest, DeleteKeyRefusesSubkeysAndDeleteTreeTakesAll) {
  // Creates the missing parents too, so P and a exist as keys of their own and have to be deleted
  // one by one below.
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\P\\a\\b"));
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, "Software\\P\\a\\b", "v", "1"));
  EXPECT_FALSE(reg.DeleteKey(Root::CurrentUser, "Software\\P\\a"));
  EXPECT_EQ(reg.LastError(), "key has subkeys");
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "Software\\P\\a\\b"));
  // Depth first, as the uninstaller removes keys.
  EXPECT_TRUE(reg.DeleteKey(Root::CurrentUser, "software\\p\\A\\B"));
  EXPECT_TRUE(reg.DeleteKey(Root::CurrentUser, "Software\\P\\a"));
  EXPECT_FALSE(reg.DeleteKey(Root::CurrentUser, "Software\\P\\a"));
  // The key is still there but has no subkeys, which gives an empty list. A missing key gives no
  // list at all.
  EXPECT_EQ(reg.EnumKeys(Root::CurrentUser, "Software\\P"), std::vector<std::string>{});

  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Q\\x\\y\\z"));
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Q\\w"));
  // Shares the leading text Software\Q with the tree deleted next. It must survive, so a tree has
  // to be matched by whole key names and not by a text prefix.
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Qz"));
  EXPECT_TRUE(reg.DeleteTree(Root::CurrentUser, "SOFTWARE\\Q"));
  EXPECT_FALSE(reg.OpenKey(Root::CurrentUser, "Software\\Q"));
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "Software\\Qz"));
  EXPECT_FALSE(reg.DeleteTree(Root::CurrentUser, "Software\\Q"));

  // A root key is never removed.
  EXPECT_FALSE(reg.DeleteTree(Root::CurrentUser, ""));
  EXPECT_FALSE(reg.DeleteKey(Root::ClassesRoot, ""));
  EXPECT_TRUE(reg.OpenKey(Root::CurrentUser, "Software\\Qz"));
}

TEST_F(RegistryTest, OverLongTextsAreRefusedNotCut) {
  const std::string k = "Software\\Long";
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, k));
  // Each limit is tried twice: at exactly the limit, which must pass, and one above it, which must
  // fail.
  EXPECT_TRUE(reg.CreateKey(Root::CurrentUser, k + "\\" + std::string(kMaxKeyNameBytes, 'n')));
  EXPECT_FALSE(reg.CreateKey(Root::CurrentUser, k + "\\" + std::string(kMaxKeyNameBytes + 1, 'n')));
  std::string deep = "d";
  // Starts from one name and adds kMaxKeyDepth - 1 more, so deep has exactly kMaxKeyDepth parts;
  // with a limit of 3 it would be d\d\d. The root is not counted.
  for (std::size_t i = 1; i < kMaxKeyDepth; ++i) deep += "\\d";
  EXPECT_TRUE(reg.CreateKey(Root::Users, deep));
  EXPECT_FALSE(reg.CreateKey(Root::Users, deep + "\\d"));

  EXPECT_TRUE(reg.SetString(Root::CurrentUser, k, std::string(kMaxValueNameBytes, 'v'), "x"));
  EXPECT_FALSE(reg.SetString(Root::CurrentUser, k, std::string(kMaxValueNameBytes + 1, 'v'), "x"));
  // The limit counts the bytes the caller passes: a string of exactly this length is accepted,
  // with nothing taken off for a terminator.
  const std::string big(kMaxValueDataBytes, 'b');
  EXPECT_TRUE(reg.SetString(Root::CurrentUser, k, "big", big));
  EXPECT_TRUE(reg.SetExpandString(Root::CurrentUser, k, "bigExpand", big));
  EXPECT_FALSE(reg.SetString(Root::CurrentUser, k, "bigger", big + 'b'));
  EXPECT_FALSE(reg.SetBinary(Root::CurrentUser, k, "bigger", big + 'b'));
  EXPECT_EQ(reg.LastError(), "value data too long");
  // Whatever could be written must also be readable: if loading applied a tighter limit, one long
  // value would make the whole file unusable.
  Registry again(reg.File());
  EXPECT_EQ(again.QueryString(Root::CurrentUser, k, "big"), big);
  EXPECT_EQ(again.QueryString(Root::CurrentUser, k, "bigExpand"), big);
  EXPECT_FALSE(again.QueryValue(Root::CurrentUser, k, "bigger"));
  EXPECT_TRUE(again.OpenKey(Root::Users, deep));
}

TEST_F(RegistryTest, ExportAndImportCarryEveryType) {
  const std::string k = Sys("Software\\导出");
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, k + "\\Sub"));
  // Non-ASCII text, quotes and a final backslash, which stands right before the closing quote in
  // the file and must not be read as escaping it.
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, k, "", Sys("默认 \"引号\" \\")));
  ASSERT_TRUE(reg.SetExpandString(Root::CurrentUser, k, "e", "%TEMP%"));
  ASSERT_TRUE(reg.SetDword(Root::CurrentUser, k, "d", 0xDEADBEEF));
  ASSERT_TRUE(reg.SetBinary(Root::CurrentUser, k, "b", std::string(100, '\x07')));
  // A list of strings: "a" with its NUL, then the NUL that ends the list. The length of 3 keeps
  // both.
  ASSERT_TRUE(
      reg.SetValue(Root::CurrentUser, k + "\\Sub", {"m", kRegMultiSz, std::string("a\0\0", 3)}));
  auto exported = reg.Export(Root::CurrentUser, Sys("software\\导出"));
  ASSERT_TRUE(exported);
  // Key lines carry the names as stored.
  EXPECT_EQ(exported->rfind("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\" + k + "]\r\n", 0), 0u);
  EXPECT_FALSE(reg.Export(Root::CurrentUser, "Software\\Missing"));

  // From here on the new machine is the current one, so Registry::Current() gives its file, while
  // reg stays on the file it was opened with.
  TestMachine other;
  Registry target = Registry::Current();
  // If both were one file, the comparisons below would hold without anything having been imported.
  ASSERT_NE(target.File(), reg.File());
  ASSERT_TRUE(target.Import(*exported));
  EXPECT_EQ(target.EnumValues(Root::CurrentUser, k), reg.EnumValues(Root::CurrentUser, k));
  EXPECT_EQ(target.EnumValues(Root::CurrentUser, k + "\\Sub"),
            reg.EnumValues(Root::CurrentUser, k + "\\Sub"));
  // Import merges: keys that the text does not mention stay as they were.
  EXPECT_EQ(target.QueryString(Root::ClassesRoot, ".bat", ""), "batfile");

  // A faulty text changes nothing, not even the part before its fault.
  const std::string before = TestMachine::ReadHostFile(target.File());
  EXPECT_FALSE(target.Import("REGEDIT4\r\n[HKEY_USERS\\New]\r\n\"x\"=bad\r\n"));
  EXPECT_NE(target.LastError().find("line 3"), std::string::npos);
  EXPECT_FALSE(target.OpenKey(Root::Users, "New"));
  EXPECT_EQ(TestMachine::ReadHostFile(target.File()), before);
}

TEST_F(RegistryTest, DamagedFileIsRefusedAndKeptAsItIs) {
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, "Software\\Keep"));
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, "Software\\Keep", "a", Sys("值")));
  const std::string good = FileBytes();
  // An empty file, a foreign one, one cut near its end, one cut within its header, and a good one
  // with faulty lines after it. The byte 0x7F is a literal of its own because a hex escape would
  // take in the E that follows.
  const std::string damaged[] = {
      "",
      "\x7F"
      "ELF\x02\x01\x01\n\x00garbage",
      good.substr(0, good.size() - 5),
      good.substr(0, 5),
      good + "\"stray\"=\"x\"\r\n[HKEY_NONE]\r\n",
  };
  for (const auto& bytes : damaged) {
    TestMachine::WriteHostFile(reg.File(), bytes);
    EXPECT_FALSE(reg.OpenKey(Root::CurrentUser, "Software\\Keep"));
    EXPECT_NE(reg.LastError().find("is damaged"), std::string::npos) << reg.LastError();
    // Writes must be refused as well: saving over a file that could not be read would destroy what
    // might still be recovered from it.
    EXPECT_FALSE(reg.SetString(Root::CurrentUser, "Software\\Keep", "b", "c"));
    EXPECT_FALSE(reg.CreateKey(Root::CurrentUser, "Software\\New"));
    EXPECT_FALSE(reg.Export());
    EXPECT_EQ(FileBytes(), bytes);
  }
  TestMachine::WriteHostFile(reg.File(), good);
  // The same object works again once the file is good, so an earlier failure does not stick to it.
  EXPECT_EQ(reg.QueryString(Root::CurrentUser, "Software\\Keep", "a"), Sys("值"));
}

TEST_F(RegistryTest, AFileCutAnywhereIsReadOrRefusedCleanly) {
  ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, Sys("Software\\截断")));
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, Sys("Software\\截断"), "s", Sys("C:\\誠\\\"x\"")));
  ASSERT_TRUE(reg.SetDword(Root::CurrentUser, Sys("Software\\截断"), "d", 5));
  // Long enough for its hex list to be continued over several lines, which gives the loop cuts
  // that fall right after a continued line.
  ASSERT_TRUE(reg.SetBinary(Root::CurrentUser, Sys("Software\\截断"), "b", std::string(40, 'z')));
  const std::string good = FileBytes();
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    TestMachine::WriteHostFile(reg.File(), good.substr(0, cut));
    // Export without a key has to read the whole file, so a fault anywhere in it shows up here.
    const bool read = reg.Export().has_value();
    // Only a cut at the end of a line can be read (not inside a continued hex list); any
    // other is refused.
    const bool atLineEnd = cut > 0 && good[cut - 1] == '\n';
    // A continued line ends in backslash, CR, LF. If these are bytes 10, 11 and 12, a cut at 13
    // leaves the LF last and finds the backslash at index 10: a line end, but with the list
    // unfinished.
    const bool inHexList = cut >= 3 && good[cut - 3] == '\\';
    EXPECT_EQ(read, atLineEnd && !inHexList) << "cut at " << cut << ": " << reg.LastError();
  }
}

}  // namespace
}  // namespace lorvane::registry
