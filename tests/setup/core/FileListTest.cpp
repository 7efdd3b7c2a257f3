/*
 * Checks that a selection outside the list leaves the cursor where it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "setup/core/FileList.h"

namespace lorvane::setup {
namespace {

TEST(FileListTest, SelectMovesTheCursorOnlyToExistingEntries) {
  FileList list;
  EXPECT_EQ(list.Count(), 0);
  for (const char* name : {"a", "b", "c"}) {
    FileEntry entry;
    entry.name = name;
    list.Append(entry);
  }
  EXPECT_EQ(list.Count(), 3);
  // Appending leaves the cursor on the first entry.
  EXPECT_EQ(list.Current().name, "a");
  const struct {
    int select;
    std::string_view current;
  } steps[] = {{2, "c"}, {3, "c"}, {-1, "c"}, {0, "a"}, {1, "b"}, {100, "b"}, {2, "c"}, {0, "a"}};
  // The steps share one list, so each refused index (3, -1, 100) must show the entry chosen before
  // it.
  for (const auto& s : steps) {
    list.Select(s.select);
    EXPECT_EQ(list.Current().name, s.current) << s.select;
  }
}

}  // namespace
}  // namespace lorvane::setup
