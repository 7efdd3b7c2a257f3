// Symbolic links read as links: found with the reparse-point attribute, their attributes never
// passed on to what they point at, and removed themselves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;

// Sets up C:\tree with a plain file, a link to a folder, a link to a file and a link to nothing.
// The targets lie in a separate temporary folder, so anything that wrongly passes through a link
// shows there.
class SymbolicLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestMachine::WriteHostFile(outside_.Path() / "kept" / "data.txt", "outside");
    TestMachine::WriteHostFile(tm_.Host("C:\\tree\\plain.txt"), "inside");
    std::filesystem::create_directory_symlink(outside_.Path() / "kept",
                                              tm_.Host("C:\\tree") / "folderLink");
    std::filesystem::create_symlink(outside_.Path() / "kept" / "data.txt",
                                    tm_.Host("C:\\tree") / "fileLink");
    std::filesystem::create_symlink(outside_.Path() / "missing", tm_.Host("C:\\tree") / "dangling");
  }
  // Looks the name up by listing the folder, not by asking for its path, so the tests see what a
  // search reports. The name must match exactly; a missing one gives nullopt.
  std::optional<FileStatus> Found(std::string_view name) {
    for (const auto& found : FindFiles("C:\\tree\\*.*"))
      if (found.name == name) return found.status;
    return std::nullopt;
  }
  test::TempDir outside_;
  TestMachine tm_;
};

TEST_F(SymbolicLinkTest, LinksAreFoundAsReparsePoints) {
  const auto folder = Found("folderLink");
  ASSERT_TRUE(folder);
  EXPECT_TRUE(folder->isFolder);
  EXPECT_EQ(folder->attributes, kAttrReparsePoint | kAttrDirectory);
  const auto file = Found("fileLink");
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->isFolder);
  EXPECT_EQ(file->attributes, kAttrReparsePoint);
  // "outside" has 7 bytes; the length of the link's own path would be a different number.
  EXPECT_EQ(file->size, 7u);  // the target's size
  const auto dangling = Found("dangling");
  ASSERT_TRUE(dangling);
  EXPECT_EQ(dangling->attributes, kAttrReparsePoint);
  EXPECT_EQ(dangling->size, 0u);
  EXPECT_EQ(Found("plain.txt")->attributes, kAttrNormal);
  EXPECT_EQ(GetAttributes("C:\\tree\\folderLink"), kAttrReparsePoint | kAttrDirectory);
  EXPECT_TRUE(Exists("C:\\tree\\dangling"));
  // The link itself exists, but nothing can be found below it.
  EXPECT_FALSE(Exists("C:\\tree\\dangling\\x"));
}

TEST_F(SymbolicLinkTest, AttributesOfALinkLeaveTheTargetAlone) {
  const auto target = outside_.Path() / "kept" / "data.txt";
  // The target starts read-only: had clearing the attributes through fileLink reached it, write
  // permission would come back and the mode would no longer be 0444.
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_TRUE(SetAttributes("C:\\tree\\fileLink", kAttrNormal));
  EXPECT_TRUE(SetAttributes("C:\\tree\\folderLink", kAttrDirectory | kAttrNormal));
  // Setting attributes on a link succeeds without effect: the read at the end shows neither
  // read-only nor hidden.
  EXPECT_TRUE(SetAttributes("C:\\tree\\folderLink", kAttrReadOnly | kAttrHidden));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
  ::chmod(target.c_str(), 0644);
  EXPECT_EQ(GetAttributes("C:\\tree\\folderLink"), kAttrReparsePoint | kAttrDirectory);
}

TEST_F(SymbolicLinkTest, RemovingALinkRemovesTheLinkOnly) {
  // The folder behind the link is not empty, which would stop the removal of a real folder; only
  // the link counts here.
  EXPECT_TRUE(RemoveFolder("C:\\tree\\folderLink"));
  // A link to a file is not a folder, so it is refused here and left for DeleteFile.
  EXPECT_FALSE(RemoveFolder("C:\\tree\\fileLink"));
  EXPECT_EQ(LastError(), kErrorDirectory);
  EXPECT_TRUE(DeleteFile("C:\\tree\\fileLink"));
  EXPECT_TRUE(DeleteFile("C:\\tree\\dangling"));
  // symlink_status looks at the link itself. Following it could report a leftover link as missing
  // if its target were gone.
  EXPECT_FALSE(std::filesystem::exists(
      std::filesystem::symlink_status(tm_.Host("C:\\tree") / "folderLink")));
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::symlink_status(tm_.Host("C:\\tree") / "fileLink")));
  EXPECT_EQ(TestMachine::ReadHostFile(outside_.Path() / "kept" / "data.txt"), "outside");
  EXPECT_TRUE(Exists("C:\\tree\\plain.txt"));
}

}  // namespace
}  // namespace lorvane::fs
