// lorvane-machine reg export / query, run as a process on a test machine.
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::registry {
namespace {

using test::BinPath;
using test::ProgramResult;
using test::RunProgram;
using text::Sys;

// Fills one key with a value of each kind the tool prints: default, string, number and binary.
// Tests write through reg in this process and read through the tool in another, so the values must
// have reached the registry file by then.
class RegCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string k = Sys("Software\\演示");
    // Creating Sub also brings its parent into being, which the values below are set on.
    ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, k + "\\Sub"));
    // The empty name addresses the key's default value, which exports show as @.
    ASSERT_TRUE(reg.SetString(Root::CurrentUser, k, "", Sys("默认")));
    ASSERT_TRUE(reg.SetString(Root::CurrentUser, k, "Install_Path", "C:\\Program Files\\Demo\\"));
    ASSERT_TRUE(reg.SetDword(Root::CurrentUser, k, "Count", 42));
    ASSERT_TRUE(reg.SetBinary(Root::CurrentUser, k, "Blob", "\x01\xff"));
  }

  static ProgramResult Reg(const std::vector<std::string>& args) {
    std::vector<std::string> all{"reg"};
    all.insert(all.end(), args.begin(), args.end());
    return RunProgram(BinPath("lorvane-machine"), all);
  }

  // Must stay declared before reg: members are initialized in order, and Registry::Current() has
  // to find the test machine already in place.
  test::TestMachine machine;
  Registry reg = Registry::Current();
};

TEST_F(RegCommandTest, ExportPrintsRegedit4InUtf8) {
  ProgramResult whole = Reg({"export"});
  EXPECT_EQ(whole.exitCode, 0) << whole.err;
  // The export made in this process is GBK, so it is converted before comparing it with the tool's
  // UTF-8 output.
  EXPECT_EQ(whole.out, text::GbkToUtf8(*reg.Export()));
  // SetUp does not write this key, so it shows that a new machine's registry comes with entries of
  // its own.
  EXPECT_NE(whole.out.find("[HKEY_CLASSES_ROOT\\.bat]\r\n@=\"batfile\"\r\n"), std::string::npos);

  // The short root name and lower-case path find the key, while the output spells both in full as
  // stored. Values keep the order in which they were set, backslashes are doubled, and 42 appears
  // as the eight hex digits 0000002a.
  ProgramResult sub = Reg({"export", "hkcu\\software\\演示"});
  EXPECT_EQ(sub.exitCode, 0) << sub.err;
  EXPECT_EQ(sub.out,
            "REGEDIT4\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\演示]\r\n"
            "@=\"默认\"\r\n"
            "\"Install_Path\"=\"C:\\\\Program Files\\\\Demo\\\\\"\r\n"
            "\"Count\"=dword:0000002a\r\n"
            "\"Blob\"=hex:01,ff\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\演示\\Sub]\r\n"
            "\r\n");
}

// A named value is printed bare: the number in decimal, the string without quotes or doubled
// backslashes. Without a name, values appear in export form but with plain line feeds and no key
// header. An empty name argument is not the same as none: it asks for the default value alone.
TEST_F(RegCommandTest, QueryPrintsOneValueOrAll) {
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    std::string out;
  } cases[] = {
      {{"query", "HKEY_CURRENT_USER\\Software\\演示", "install_path"},
       0,
       "C:\\Program Files\\Demo\\\n"},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示", ""}, 0, "默认\n"},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示", "Count"}, 0, "42\n"},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示", "Blob"}, 0, "01,ff\n"},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示\\Sub"}, 0, ""},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示"},
       0,
       "@=\"默认\"\n\"Install_Path\"=\"C:\\\\Program Files\\\\Demo\\\\\"\n"
       "\"Count\"=dword:0000002a\n\"Blob\"=hex:01,ff\n"},
      {{"query", "HKEY_CURRENT_USER\\Software\\演示", "Missing"}, 1, ""},
      {{"query", "HKEY_CURRENT_USER\\Software\\Missing"}, 1, ""},
      {{"query", "HKEY_NOWHERE\\Software"}, 1, ""},
      {{"query", "HKEY_CURRENT_USER\\😀"}, 1, ""},
      {{"export", "HKEY_CURRENT_USER\\Software\\Missing"}, 1, ""},
      {{"query"}, 2, ""},
      {{"export", "a", "b"}, 2, ""},
      {{"frob"}, 2, ""},
  };
  // A key without values is a success with empty output, whereas a missing key or value, an
  // unknown root, or a name with no GBK form gives 1. Wrong argument counts and unknown
  // subcommands give 2.
  for (const auto& c : cases) {
    ProgramResult r = Reg(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.back();
    // Only failing cases must write a message; a successful run's standard error is shown above
    // but not tested.
    if (c.exitCode != 0) {
      EXPECT_FALSE(r.err.empty()) << c.args.back();
    }
  }
}

TEST_F(RegCommandTest, HelpAndADamagedRegistry) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"export", "--help"}, {"query", "--help"}}) {
    ProgramResult r = Reg(args);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("usage: lorvane-machine reg"), std::string::npos) << r.out;
  }
  // Replaces the whole registry file after SetUp has filled it, so the tool finds text it cannot
  // parse.
  test::TestMachine::WriteHostFile(reg.File(), "not a registry\n");
  ProgramResult r = Reg({"export"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("is damaged"), std::string::npos) << r.err;
  // The damaged file must survive byte for byte: the tool may not replace it with a new, empty
  // registry.
  EXPECT_EQ(test::TestMachine::ReadHostFile(reg.File()), "not a registry\n");
}

}  // namespace
}  // namespace lorvane::registry
