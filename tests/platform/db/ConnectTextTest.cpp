/*
 * Checks how a connection text splits into database path and password. Keys may come in either
 * order, and a missing key reads the same as an empty value.
 */
#include <gtest/gtest.h>

#include "platform/db/ConnectText.h"

namespace lorvane::db {
namespace {

TEST(ConnectTextTest, KeysWithoutRegardToCase) {
  struct Case {
    const char* text;
    const char* database;
    const char* password;
  } cases[] = {
      {";DATABASE=C:\\a b\\DB.WMX;PWD=secret12", "C:\\a b\\DB.WMX", "secret12"},
      {";pwd=k;database=D:\\x.wmx", "D:\\x.wmx", "k"},
      {";PWD=only", "", "only"},
      {"", "", ""},
      {";DATABASE=;PWD=", "", ""},
      {"MS Access;DATABASE=C:\\o'k.wmx", "C:\\o'k.wmx", ""},
  };
  // Text before the first semicolon, such as "MS Access", goes into neither field, and an
  // apostrophe in a path is an ordinary character.
  for (const Case& c : cases) {
    const ConnectText parsed = ParseConnectText(c.text);
    EXPECT_EQ(parsed.database, c.database) << c.text;
    EXPECT_EQ(parsed.password, c.password) << c.text;
  }
}

}  // namespace
}  // namespace lorvane::db
