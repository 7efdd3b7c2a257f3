/*
 * Checks that ShortenPath leaves a path alone up to the limit and otherwise puts "C:\...\" before
 * as much of the path's end as fits. If the file name does not fit behind that head, it is kept
 * whole after "...", even beyond the limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/ShortenPath.h"

namespace lorvane {
namespace {

TEST(ShortenPathTest, Cases) {
  const std::string p36 = "C:\\Program Files\\Vendor\\abcdefgh.txt";  // 36 bytes
  // One byte over 36: the head takes 7 bytes and leaves 29 for the tail, so the cut falls inside
  // "Program".
  const std::string p37 = "C:\\Program Files\\Vendor\\abcdefghi.txt";
  const struct {
    std::string path;
    std::size_t max;
    std::string shown;
  } cases[] = {
      {p36, 36, p36},
      {p37, 36, "C:\\...\\am Files\\Vendor\\abcdefghi.txt"},
      {"C:\\Program Files\\Vendor\\System\\abcdef.dll", 35,
       "C:\\...\\les\\Vendor\\System\\abcdef.dll"},
      // head and tail alone do not fit: "..." and the tail
      {"C:\\folder\\a-very-long-file-name-that-fills-it.txt", 36,
       "...\\a-very-long-file-name-that-fills-it.txt"},
      {"C:\\only-one-backslash-but-a-long-name.txt", 20,
       "...\\only-one-backslash-but-a-long-name.txt"},
      {"no-backslash-in-this-long-name", 10, "...no-backslash-in-this-long-name"},
      // a 0x5C trail byte is not a separator
      {"C:\\folders\\\xD5\x5Cname.txt", 16, "...\\\xD5\x5Cname.txt"},
  };
  for (const auto& c : cases) {
    const std::string shown = ShortenPath(c.path, c.max);
    EXPECT_EQ(shown, c.shown) << c.path;
    // Results that begin with "..." may exceed the limit, so only the others are measured.
    if (c.shown.substr(0, 3) != "...") {
      EXPECT_LE(shown.size(), c.max) << c.path;
    }
  }
  EXPECT_EQ(ShortenPath(p37, 36).size(), 36u);
}

}  // namespace
}  // namespace lorvane
