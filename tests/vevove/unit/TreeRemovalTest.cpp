/*
 * Whole folder trees are removed here by Windows path, and both the result and the files on disk
 * are checked. A removal ends in one of three ways: the tree is gone, it stopped at something it
 * could not delete, or the folder is protected and was kept. Each test gets a fresh machine with a
 * temporary folder as drive D: and another one outside it as a target for links. The protected
 * folders are collected in SetUp and handed to every removal.
 */
#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "vevove/TreeRemoval.h"

namespace lorvane::vevove {
namespace {

using Outcome = TreeRemovalResult::Outcome;
using test::TestMachine;

class TreeRemovalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // D: is mounted before the protected folders are collected, so that they are worked out with
    // both drives present.
    machine.Get().SetDrive('D', dDrive.Path(), fs::DriveType::Fixed);
    protectedFolders = ProtectedFolders::OfMachine();
  }
  void Write(std::string_view winPath, std::string_view bytes = "x") {
    TestMachine::WriteHostFile(machine.Host(winPath), bytes);
  }
  bool Exists(std::string_view winPath) { return fs::Exists(text::Sys(winPath)); }
  // Takes UTF-8 and converts it for RemoveTree, so a path that the machine returns in GBK has to
  // be turned into UTF-8 first.
  TreeRemovalResult Remove(std::string_view winPath) {
    return RemoveTree(text::Sys(winPath), protectedFolders);
  }

  // Members are destroyed in reverse order: the machine goes first, while the folder behind its
  // drive D: still exists.
  test::TempDir dDrive;
  test::TempDir outside;
  TestMachine machine;
  ProtectedFolders protectedFolders;
};

TEST_F(TreeRemovalTest, RemovesEverythingReadOnlyAndHiddenIncluded) {
  Write("C:\\App\\a.txt");
  Write("C:\\App\\数据\\b.txt");
  Write("C:\\App\\sub\\deep\\c.txt");
  fs::CreateFolder("C:\\App\\empty");
  ASSERT_TRUE(fs::SetAttributes("C:\\App\\a.txt", fs::kAttrReadOnly | fs::kAttrHidden));
  // Windows refuses to delete a read-only folder as well as a read-only file, so the attribute is
  // set at three levels: a file, a subfolder and the top folder.
  ASSERT_TRUE(fs::SetAttributes("C:\\App\\sub", fs::kAttrReadOnly));
  ASSERT_TRUE(fs::SetAttributes("C:\\App", fs::kAttrReadOnly));
  // Shares the beginning "C:\\App" with the removed tree, but is a different folder.
  Write("C:\\Apple\\keep.txt");

  EXPECT_EQ(Remove("C:\\App").outcome, Outcome::Removed);
  EXPECT_FALSE(Exists("C:\\App"));
  EXPECT_TRUE(Exists("C:\\Apple\\keep.txt"));
  // A folder that does not exist counts as removed, so removing twice is no error.
  EXPECT_EQ(Remove("C:\\Missing").outcome, Outcome::Removed);
}

// A file held open cannot be deleted: the removal stops there and names it.
TEST_F(TreeRemovalTest, StopsAtAFileInUse) {
  Write("C:\\App\\a\\first.txt");
  Write("C:\\App\\b\\held.txt");
  Write("C:\\App\\c\\later.txt");
  fs::File held;
  // The file stays in use until Close below; without that call the second removal would stop here
  // again.
  ASSERT_TRUE(held.Open("C:\\App\\b\\held.txt", fs::File::Mode::Read));
  const TreeRemovalResult result = Remove("C:\\App");
  EXPECT_EQ(result.outcome, Outcome::Stopped);
  EXPECT_EQ(result.failedPath, "C:\\App\\b\\held.txt");
  EXPECT_EQ(result.error, fs::kErrorSharingViolation);
  // Folders are taken in name order: a is already gone when b stops the removal, and c is never
  // reached.
  EXPECT_FALSE(Exists("C:\\App\\a"));
  EXPECT_TRUE(Exists("C:\\App\\c\\later.txt"));
  EXPECT_EQ(FilesBelow("C:\\App"),
            (std::vector<std::string>{"C:\\App\\b\\held.txt", "C:\\App\\c\\later.txt"}));
  held.Close();
  EXPECT_EQ(Remove("C:\\App").outcome, Outcome::Removed);
  EXPECT_FALSE(Exists("C:\\App"));
}

// Drive roots, the machine's own folders and every folder that holds one of them are never
// removed, by whatever name they are reached; nothing inside them is touched.
TEST_F(TreeRemovalTest, ProtectedFoldersAreKept) {
  Write("D:\\data.txt");
  Write("D:\\Other\\x.txt");
  Write("C:\\Documents and Settings\\notes.txt");
  // The array below stores only a pointer to this text, so the string must live until the loop has
  // ended.
  const std::string cOnZ =
      text::GbkToUtf8(machine.Get().WinPath(machine.Host("C:\\WINDOWS")).value());
  // The same folders are spelled in several ways. "C:\\Program Files\\..\\WINDOWS" has to be
  // resolved to C:\\WINDOWS before it is compared, and letter case must not matter.
  const char* kept[] = {"D:\\",
                        "D:",
                        "C:\\",
                        "C:\\WINDOWS",
                        "c:\\windows\\SYSTEM32",
                        "C:\\WINDOWS\\Temp",
                        "C:\\Program Files",
                        "C:\\Documents and Settings",
                        "C:\\Documents and Settings\\x\\..",
                        "C:\\Program Files\\..\\WINDOWS",
                        "Z:\\",
                        cOnZ.c_str()};
  for (const char* folder : kept) EXPECT_EQ(Remove(folder).outcome, Outcome::Kept) << folder;
  const std::string profile = text::GbkToUtf8(machine.Get().ProfileFolder());
  for (const char* name :
       {"desktop", "startmenu", "programs", "personal", "cookies", "appdata", "quicklaunch"}) {
    const std::string folder = text::GbkToUtf8(machine.Get().SpecialFolder(name));
    EXPECT_EQ(Remove(folder).outcome, Outcome::Kept) << folder;
  }
  EXPECT_EQ(Remove(profile).outcome, Outcome::Kept);
  // The machine's own folder on the host holds drive C:.
  const std::string machineRoot = text::GbkToUtf8(machine.Get().WinPath(machine.Root()).value());
  EXPECT_EQ(Remove(machineRoot).outcome, Outcome::Kept);

  EXPECT_TRUE(Exists("D:\\data.txt") && Exists("D:\\Other\\x.txt"));
  EXPECT_TRUE(Exists("C:\\Documents and Settings\\notes.txt"));
  EXPECT_TRUE(Exists("C:\\WINDOWS\\system32"));
  // A folder beside them goes as usual.
  Write("D:\\Other\\deep\\y.txt");
  EXPECT_EQ(Remove("D:\\Other").outcome, Outcome::Removed);
  EXPECT_FALSE(Exists("D:\\Other"));
  Write("C:\\Program Files\\Demo\\a.txt");
  EXPECT_EQ(Remove("C:\\Program Files\\Demo").outcome, Outcome::Removed);
}

// Links are removed as links: what they point at, inside or outside the machine, stays.
TEST_F(TreeRemovalTest, SymbolicLinksAreNotFollowed) {
  TestMachine::WriteHostFile(outside.Path() / "kept" / "data.txt", "outside");
  Write("C:\\App\\own.txt");
  Write("C:\\Elsewhere\\file.txt");
  const auto app = machine.Host("C:\\App");
  std::filesystem::create_directory_symlink(outside.Path() / "kept", app / "toOutside");
  std::filesystem::create_directory_symlink(machine.Host("C:\\WINDOWS"), app / "toWindows");
  std::filesystem::create_symlink(machine.Host("C:\\Elsewhere\\file.txt"), app / "toFile");
  // A check that follows links would call this one missing, yet it has to be deleted or App would
  // not be empty.
  std::filesystem::create_symlink(outside.Path() / "missing", app / "dangling");
  // Points back at its own parent, so a walk that followed it would go round in circles.
  std::filesystem::create_directory_symlink(app, app / "loop");

  // Links to folders are listed like files and not entered, whereas real folders do not appear in
  // the list themselves.
  EXPECT_EQ(
      FilesBelow("C:\\App"),
      (std::vector<std::string>{"C:\\App\\dangling", "C:\\App\\loop", "C:\\App\\own.txt",
                                "C:\\App\\toFile", "C:\\App\\toOutside", "C:\\App\\toWindows"}));
  EXPECT_EQ(Remove("C:\\App").outcome, Outcome::Removed);
  // symlink_status looks at the name itself, so a link left at this path would be noticed even if
  // its target were gone.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(app)));
  EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "kept" / "data.txt"), "outside");
  EXPECT_TRUE(Exists("C:\\Elsewhere\\file.txt"));
  EXPECT_TRUE(Exists("C:\\WINDOWS\\system32"));

  // A tree that is itself a link goes as the link.
  std::filesystem::create_directory_symlink(outside.Path() / "kept", machine.Host("C:\\Linked"));
  // The result is Removed although the target stays, because the link was all there was to remove.
  EXPECT_EQ(Remove("C:\\Linked").outcome, Outcome::Removed);
  EXPECT_EQ(TestMachine::ReadHostFile(outside.Path() / "kept" / "data.txt"), "outside");
}

}  // namespace
}  // namespace lorvane::vevove
