/*
 * Checks how IniValue picks one value out of profile text held in memory, with no file involved. A
 * missing value gives nullopt, which differs from a present but empty one.
 */
#include <gtest/gtest.h>

#include "link-tool/IniText.h"

namespace lorvane::link {
namespace {

// Section and key match whatever their case and surrounding blanks, quotes keep inner blanks, and
// the first match in the section wins: "yes", not "second".
TEST(IniTextTest, ValuesAsTheProfileReaderFindsThem) {
  struct Case {
    const char* text;
    std::optional<std::string> value;
  } cases[] = {
      {"[Database]\r\nPassword=abc12345\r\n", "abc12345"},
      {"[Database]\nPassword=abc12345", "abc12345"},
      {"  [ database ]  \n  password  =  a b  \n", "a b"},
      {"[Database]\nPassword=\" padded \"\n", " padded "},
      {"[Other]\nPassword=no\n[Database]\nUser=x\nPassword=yes\nPassword=second\n", "yes"},
      {"[Database]\n;Password=commented\n", std::nullopt},
      {"Password=outside\n[Database]\n", std::nullopt},
      {"[Database]\nPassword=\n", ""},
      {"[Database]\nPasswordX=1\n", std::nullopt},
      {"[Database\nPassword=1\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniValue(c.text, "Database", "Password"), c.value) << c.text;
}

}  // namespace
}  // namespace lorvane::link
