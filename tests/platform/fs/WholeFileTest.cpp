// Whole-file replacement and reads on the host.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/fs/WholeFile.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;

TEST(WholeFileTest, AReplacementKeepsThePermissionsAndLeavesNothingBeside) {
  test::TempDir dir;
  const auto file = dir.Path() / "settings.toml";
  // The old text is longer than the new one, so writing over it in place without cutting it would
  // leave a tail.
  TestMachine::WriteHostFile(file, "old content, longer than the new");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(ReplaceFileContents(file, "new"));
  // If the read fails, "?" takes the place of the contents and the comparison fails without an
  // exception.
  EXPECT_EQ(ReadWholeFile(file, 100).value_or("?"), "new");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // One entry means that no temporary file was left next to the replaced one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(WholeFileTest, AFileThatCannotBeReplacedIsLeftAndNamed) {
  test::TempDir dir;
  // A folder already has the target's name, and a file cannot replace it.
  std::filesystem::create_directory(dir.Path() / "in the way");
  const auto replaced = ReplaceFileContents(dir.Path() / "in the way", "bytes");
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.error().error, EISDIR);
  // Searching backwards from position 0 tests only for a prefix; the system's own error text may
  // follow.
  EXPECT_EQ(
      replaced.error().reason.rfind("cannot replace " + (dir.Path() / "in the way").string(), 0),
      0u);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "in the way"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);

  // A missing parent folder is reported, not created.
  const auto nowhere = ReplaceFileContents(dir.Path() / "no folder" / "file", "bytes");
  ASSERT_FALSE(nowhere);
  EXPECT_EQ(nowhere.error().error, ENOENT);
}

TEST(WholeFileTest, ReadsRefuseWhatIsNotAWholeFileWithinTheLimit) {
  test::TempDir dir;
  TestMachine::WriteHostFile(dir.Path() / "four", "1234");
  // The limit is inclusive: 4 bytes pass with a limit of 4, and the same file is refused below
  // with a limit of 3.
  EXPECT_EQ(ReadWholeFile(dir.Path() / "four", 4).value_or("?"), "1234");
  struct Case {
    std::filesystem::path path;
    // An errno value when a system call failed, or 0 when the reader itself refused the file.
    int error;
    std::string reason;
  } cases[] = {
      {dir.Path() / "missing", ENOENT, "cannot open " + (dir.Path() / "missing").string() + ": "},
      {dir.Path() / "four", 0, "file too large: " + (dir.Path() / "four").string()},
      {dir.Path(), 0, "not a regular file: " + dir.Path().string()},
  };
  for (const auto& c : cases) {
    const auto read = ReadWholeFile(c.path, 3);
    ASSERT_FALSE(read) << c.path;
    EXPECT_EQ(read.error().error, c.error) << c.path;
    EXPECT_EQ(read.error().reason.rfind(c.reason, 0), 0u) << read.error().reason;
  }
}

}  // namespace
}  // namespace lorvane::fs
