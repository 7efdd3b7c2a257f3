/*
 * Checks that CreatePathFolders makes the folders named before the last backslash of a path and
 * nothing for the text after it. Each test has its own TestMachine.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/PathFolders.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane {
namespace {

// False for a plain file as well as for a missing path, so a test that must tell them apart also
// looks at the file.
bool IsFolder(std::string_view path) {
  const auto status = fs::GetStatus(path);
  return status && status->isFolder;
}

TEST(CreatePathFoldersTest, CreatesTheFoldersButNotTheFileName) {
  test::TestMachine machine;
  CreatePathFolders("C:\\a\\b\\file.txt");
  EXPECT_TRUE(IsFolder("C:\\a"));
  EXPECT_TRUE(IsFolder("C:\\a\\b"));
  EXPECT_FALSE(fs::Exists("C:\\a\\b\\file.txt"));

  CreatePathFolders("C:\\a\\c\\d\\");
  EXPECT_TRUE(IsFolder("C:\\a\\c\\d"));
}

TEST(CreatePathFoldersTest, ExistingFileAlongThePathIsLeftAlone) {
  test::TestMachine machine;
  test::TestMachine::WriteHostFile(machine.Host("C:\\plain"), "x");
  CreatePathFolders("C:\\plain\\sub\\f.txt");
  EXPECT_FALSE(IsFolder("C:\\plain"));
  EXPECT_EQ(test::TestMachine::ReadHostFile(machine.Host("C:\\plain")), "x");
}

TEST(CreatePathFoldersTest, TrailByte5CIsNotASeparator) {
  test::TestMachine machine;
  // "誠" is D5 5C in GBK.
  const std::string folder = "C:\\" + text::Sys("誠意");
  CreatePathFolders(folder + "\\f.txt");
  EXPECT_TRUE(IsFolder(folder));
  // Splitting at the raw 0x5C byte would have made a folder named by the lone lead byte D5.
  EXPECT_FALSE(fs::Exists("C:\\\xD5"));
}

}  // namespace
}  // namespace lorvane
