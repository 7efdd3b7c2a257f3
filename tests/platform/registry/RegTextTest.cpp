// The REGEDIT4 reader and writer on texts, without files.
#include <gtest/gtest.h>

#include "platform/registry/RegNames.h"
#include "platform/registry/RegTextReader.h"
#include "platform/registry/RegTextWriter.h"
#include "platform/text/Gbk.h"

namespace lorvane::registry {
namespace {

using text::Sys;

// Reads a text that must be valid. A failure is recorded without ending the test, since ASSERT
// cannot be used in a function that returns a value, and the tree is returned as far as it was
// filled.
RegTree ReadOrFail(std::string_view regText) {
  RegTree tree;
  auto read = RegTextReader::Read(regText, tree);
  EXPECT_TRUE(read) << read.error().reason;
  return tree;
}

// Reads a text that must be refused and returns the reason. If it is accepted after all, the empty
// result also fails the callers' searches for an expected phrase.
std::string ReadError(std::string_view regText) {
  RegTree tree;
  auto read = RegTextReader::Read(regText, tree);
  EXPECT_FALSE(read) << regText;
  return read ? std::string() : read.error().reason;
}

// Builds a string from byte values, so that zeros are kept and no hex escape runs into the letter
// after it.
std::string Bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list) s += static_cast<char>(b);
  return s;
}

TEST(RegTextTest, WritesTheRegeditLayout) {
  RegTree tree;
  // Creating the deepest key also creates its parents, and each of these is written as a section
  // of its own without values.
  RegKey* app = tree.Create(Root::LocalMachine, "SOFTWARE\\Demo\\App");
  app->SetValue({"", kRegSz, "Demo application"});
  app->SetValue({"InstallDir", kRegSz, "C:\\Program Files\\Demo"});
  app->SetValue(RegValue::MakeDword("Version", 42));
  app->SetValue({"Cmd", kRegExpandSz, "%WINDIR%\\notepad.exe"});
  app->SetValue({"List", kRegMultiSz, Bytes({'a', 0, 'b', 0, 0})});
  // Values keep the order in which they were set. The empty name becomes @, and 42 becomes eight
  // hex digits, 0000002a. The writer adds the closing 00 to the expandable string, while the
  // list's data already holds its zeros and is written as it is.
  EXPECT_EQ(WriteRegText(tree),
            "REGEDIT4\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Demo]\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Demo\\App]\r\n"
            "@=\"Demo application\"\r\n"
            "\"InstallDir\"=\"C:\\\\Program Files\\\\Demo\"\r\n"
            "\"Version\"=dword:0000002a\r\n"
            "\"Cmd\"=hex(2):25,57,49,4e,44,49,52,25,5c,6e,6f,74,65,70,61,64,2e,65,78,65,00\r\n"
            "\"List\"=hex(7):61,00,62,00,00\r\n"
            "\r\n");
}

TEST(RegTextTest, EscapesCharactersNotTrailBytes) {
  // C:\誠 ends in the trail byte 0x5C, which must be written once; a real backslash twice.
  const std::string value = "C:\\" + Bytes({0xD5, 0x5C});
  // The name holds a quote and a real backslash, which are both escaped, followed by the two-byte
  // character, which is not.
  const std::string name = "a\"b\\" + Bytes({0xD5, 0x5C});
  RegTree tree;
  tree.Create(Root::CurrentUser, "K")->SetValue({name, kRegSz, value});
  const std::string written = WriteRegText(tree);
  // The last three bytes are the character and the closing quote. Read byte by byte, 5C 22 would
  // look like an escaped quote and the text would seem to have no end.
  EXPECT_NE(written.find("\"a\\\"b\\\\" + Bytes({0xD5, 0x5C}) + "\"=\"C:\\\\" +
                         Bytes({0xD5, 0x5C, 0x22}) + "\r\n"),
            std::string::npos)
      << written;
  RegTree back = ReadOrFail(written);
  const RegValue* v = back.Find(Root::CurrentUser, "K")->FindValue(name);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->data, value);
}

TEST(RegTextTest, EveryValueTypeRoundTrips) {
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  // The values cover both written forms: quoted text where it can be read back exactly, and hex
  // with the type number where it cannot or where the type has no form of its own.
  const std::vector<RegValue> values = {
      {"", kRegSz, Sys("默认值")},
      {"empty", kRegSz, ""},
      {"quote", kRegSz, "say \"hi\" \\ [x]=;@"},
      {"lines", kRegSz, "two\r\nlines"},            // not quotable: hex(1)
      {"nul", kRegSz, std::string("a\0b", 3)},      // not quotable: hex(1)
      {"broken", kRegSz, Bytes({'x', 0x81, '"'})},  // a lead byte without trail: hex(1)
      {"expand", kRegExpandSz, "%TEMP%\\" + Sys("临时")},
      {"expandEmpty", kRegExpandSz, ""},
      {"bin", kRegBinary, allBytes},
      {"binEmpty", kRegBinary, ""},
      RegValue::MakeDword("dw0", 0),
      RegValue::MakeDword("dwMax", 0xFFFFFFFF),
      {"shortDword", kRegDword, "\x01\x02"},  // malformed dword data survives as hex(4)
      {"multi", kRegMultiSz, Bytes({'a', 0, 'b', 0, 0})},
      {"none", kRegNone, "\x01"},
      {"qword", 0xb, "12345678"},
      {"bigType", 0x12345678, "z"},
  };
  RegTree tree;
  RegKey* key = tree.Create(Root::Users, Sys("类型\\全部"));
  for (const auto& v : values) key->SetValue(v);
  const std::string written = WriteRegText(tree);
  RegTree back = ReadOrFail(written);
  const RegKey* backKey = back.Find(Root::Users, Sys("类型\\全部"));
  ASSERT_TRUE(backKey);
  // Names, types, data and order must all survive.
  EXPECT_EQ(backKey->Values(), values);
  // Writing the tree that was read gives the same text again, so repeated saving does not change a
  // file.
  EXPECT_EQ(WriteRegText(back), written);
}

TEST(RegTextTest, LongHexListsAreContinuedAndReadBack) {
  RegTree tree;
  // 5C is the backslash that also marks a continued line, so data and marker must not be confused.
  tree.Create(Root::CurrentUser, "K")->SetValue({"Blob", kRegBinary, std::string(300, '\x5c')});
  const std::string written = WriteRegText(tree);
  std::size_t start = written.find("\"Blob\"");
  // Measures each line without its line end, from the value's first line to the empty line that
  // closes the section. The limit of 80 includes the continuation backslash.
  for (std::size_t end; (end = written.find("\r\n", start)) != std::string::npos; start = end + 2) {
    EXPECT_LE(end - start, 80u);
    if (end == start) break;
  }
  // A list is broken after a comma: a backslash ends the line and two spaces begin the next.
  EXPECT_NE(written.find(",\\\r\n  5c,"), std::string::npos);
  EXPECT_EQ(ReadOrFail(written).Find(Root::CurrentUser, "K")->Values().at(0).data,
            std::string(300, '\x5c'));
}

TEST(RegTextTest, ReadsWhatHandEditedFilesHold) {
  // The text uses bare line feeds, a comment, a root name in lower case, a closing backslash in a
  // key, spaces around the equals sign, a short dword and upper-case hex digits. Deleting a key
  // that does not exist is no error.
  RegTree tree = ReadOrFail(
      "REGEDIT4\n"
      "; a comment\n"
      "\n"
      "[hkey_current_user\\Software\\A\\]\n"
      "  \"x\" = \"1\"\n"
      "\"Blob\"=hex:\\\n"
      "    01,02,\\\n"
      "  FF\n"
      "\"d\"=dword:2A\n"
      "\"gone\"=\"soon\"\n"
      "\"GONE\"=-\n"
      "\"e\"=hex(2):41,00\n"
      "[HKEY_CURRENT_USER\\Software\\B\\Old]\n"
      "[-HKEY_CURRENT_USER\\Software\\B]\n"
      "[-HKEY_CURRENT_USER\\Software\\NeverWas]\n");
  const RegKey* a = tree.Find(Root::CurrentUser, "Software\\a");
  ASSERT_TRUE(a);
  // The lookup ignored case, but the key keeps the spelling it was created with.
  EXPECT_EQ(a->Name(), "A");
  EXPECT_EQ(a->FindValue("x")->data, "1");
  EXPECT_EQ(a->FindValue("blob")->data, Bytes({1, 2, 0xFF}));
  EXPECT_EQ(a->FindValue("d")->Dword(), 42u);
  // The deletion was written as GONE, so it too matches names without regard to case.
  EXPECT_EQ(a->FindValue("gone"), nullptr);
  EXPECT_EQ(a->FindValue("e")->type, kRegExpandSz);
  // The data was 41,00: the closing zero that the writer adds is taken off again.
  EXPECT_EQ(a->FindValue("e")->data, "A");
  // Deleting B also took the key Old below it.
  EXPECT_EQ(tree.Find(Root::CurrentUser, "Software\\B"), nullptr);
}

TEST(RegTextTest, FaultsAreReportedWithTheirLine) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {"", "empty file"},
      {"REGEDIT4", "truncated"},
      {"Windows Registry Editor Version 5.00\r\n", "not a REGEDIT4 file"},
      {"\xFF\xFEgarbage\x81\n\x00", "not a REGEDIT4 file"},
      {"REGEDIT4\r\n\"a\"=\"b\"\r\n", "line 2: value line without a key"},
      {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\A\r\n", "closing bracket"},
      {"REGEDIT4\r\n[HKLM\\A]\r\n", "unknown root"},
      {"REGEDIT4\r\n[HKEY_USERS\\a\\\\b]\r\n", "invalid key name"},
      {"REGEDIT4\r\n[-HKEY_USERS]\r\n", "root key cannot be deleted"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=\"abc\r\n", "line 3: quoted text without its closing"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=\"a\\nb\"\r\n", "backslash"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=\"ab\" junk\r\n", "after the closing quote"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=dword:123456789\r\n", "dword"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=dword:\r\n", "dword"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=hex:01,,02\r\n", "bad byte"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=hex:123\r\n", "bad byte"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=hex(z):01\r\n", "hex(N)"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=hex:01,\\\r\n", "continued hex list"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=str\r\n", "unknown value data"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"\r\n", "expected '='"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"\"=\"v\"\r\n", "invalid value name"},
      {"REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=\"v\"", "line 3: no line end"},
  };
  for (const auto& c : cases)
    EXPECT_NE(ReadError(c.text).find(c.error), std::string::npos)
        << "text: " << c.text << "\nerror: " << ReadError(c.text);
}

TEST(RegTextTest, LimitsHoldInsideTheFileToo) {
  // 255 bytes is the longest key name; the second text appends one more k and is refused.
  const std::string name255(255, 'k');
  ReadOrFail("REGEDIT4\r\n[HKEY_USERS\\" + name255 + "]\r\n");
  EXPECT_NE(ReadError("REGEDIT4\r\n[HKEY_USERS\\" + name255 + "k]\r\n").find("invalid key name"),
            std::string::npos);

  // The root does not count towards the depth: kMaxKeyDepth keys below HKEY_USERS are accepted,
  // and one more is too deep.
  std::string deep = "REGEDIT4\r\n[HKEY_USERS";
  for (std::size_t i = 0; i < kMaxKeyDepth; ++i) deep += "\\k";
  ReadOrFail(deep + "]\r\n");
  EXPECT_NE(ReadError(deep + "\\k]\r\n").find("too deep"), std::string::npos);

  std::string hex;
  // The loop includes its upper bound, so the list holds exactly one byte more than the limit.
  for (std::size_t i = 0; i <= kMaxValueDataBytes; ++i) hex += "00,";
  EXPECT_NE(ReadError("REGEDIT4\r\n[HKEY_USERS\\a]\r\n\"x\"=hex:" + hex + "\r\n").find("too long"),
            std::string::npos);
}

TEST(RegTextTest, EnumerationOrderIsNameOrderIgnoringCase) {
  RegTree tree = ReadOrFail(
      "REGEDIT4\r\n[HKEY_USERS\\b]\r\n[HKEY_USERS\\A]\r\n[HKEY_USERS\\_x]\r\n"
      "[HKEY_USERS\\" +
      Sys("中") + "]\r\n[HKEY_USERS\\C]\r\n[HKEY_USERS\\a1]\r\n");
  std::vector<std::string> names;
  for (const auto& k : tree.RootKey(Root::Users).Subkeys()) names.push_back(k.Name());
  // The position of _x shows that letters are compared in upper case: the underscore is 5F, after
  // C at 43, whereas in lower case it would come before a at 61. A is a prefix of a1 and precedes
  // it. The Chinese name comes last because its lead byte is above ASCII, which needs bytes
  // compared as unsigned.
  EXPECT_EQ(names, (std::vector<std::string>{"A", "a1", "b", "C", "_x", Sys("中")}));
}

}  // namespace
}  // namespace lorvane::registry
