/*
 * Exercises File, the open-file object that takes Windows paths, against the bytes on the host.
 * Tests put bytes in place or read them back directly on the host, past the object under test, so
 * a wrong conversion cannot hide by being undone on the way back. They cover text mode, where CR
 * LF on disk is LF in memory, then the open modes with seeking, and the refusals with the error
 * code left in LastError.
 */
#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;

class FileTest : public ::testing::Test {
 protected:
  std::string HostBytes(std::string_view path) { return TestMachine::ReadHostFile(tm_.Host(path)); }
  void PutHostBytes(std::string_view path, std::string_view bytes) {
    TestMachine::WriteHostFile(tm_.Host(path), bytes);
  }
  // Reads the whole file with reads of at most chunk bytes.
  static std::string ReadAll(File& file, std::size_t chunk) {
    std::string all;
    std::string buffer(chunk, '\0');
    // Zero means the end, so a read that meets a CR at the end of its chunk must not return 0
    // while more follows.
    for (std::int64_t got; (got = file.Read(buffer.data(), chunk)) > 0;) {
      EXPECT_LE(static_cast<std::size_t>(got), chunk);
      all.append(buffer, 0, static_cast<std::size_t>(got));
    }
    return all;
  }
  TestMachine tm_;
};

TEST_F(FileTest, TextModeWritesCrLf) {
  File file;
  ASSERT_TRUE(file.Open("C:\\log.txt", File::Mode::Write, true));
  // Each LF gains a CR, whatever stands before it: the CR LF given here becomes CR CR LF on disk.
  ASSERT_TRUE(file.Write("a\nb\r\n\n"));
  ASSERT_TRUE(file.Write(std::string(40000, '\n')));  // longer than one conversion chunk
  file.Close();
  EXPECT_EQ(
      HostBytes("C:\\log.txt"), "a\r\nb\r\r\n\r\n" + [] {
        std::string s;
        for (int i = 0; i < 40000; ++i) s += "\r\n";
        return s;
      }());
}

// Every read size sees the same text, however a "\r\n" falls across the reads.
TEST_F(FileTest, TextModeReadsCrLfAsLfAcrossReads) {
  const std::string raw = "x\r\ny\r\r\nz\rw\r\n\r\n\n\r";
  const std::string text = "x\ny\r\nz\rw\n\n\n\r";
  PutHostBytes("C:\\in.txt", raw);
  for (std::size_t chunk = 1; chunk <= raw.size() + 1; ++chunk) {
    File file;
    ASSERT_TRUE(file.Open("C:\\in.txt", File::Mode::Read, true));
    EXPECT_EQ(ReadAll(file, chunk), text) << "chunk " << chunk;
    // The position counts bytes on disk: 16 were consumed although only 12 came out, four CRs
    // having been dropped.
    EXPECT_EQ(file.Position(), static_cast<std::int64_t>(raw.size()));
  }
  File binary;
  ASSERT_TRUE(binary.Open("C:\\in.txt", File::Mode::Read));
  EXPECT_EQ(ReadAll(binary, 4), raw);
}

TEST_F(FileTest, ModesSeekAndSize) {
  File file;
  ASSERT_TRUE(file.Open("C:\\f.bin", File::Mode::Write));
  ASSERT_TRUE(file.Write("0123456789"));
  EXPECT_EQ(file.Size(), 10);
  EXPECT_EQ(file.Read(nullptr, 0), 0);
  file.Close();
  EXPECT_FALSE(file.IsOpen());

  ASSERT_TRUE(file.Open("C:\\f.bin", File::Mode::Append));
  ASSERT_TRUE(file.Write("ab"));
  file.Close();
  EXPECT_EQ(HostBytes("C:\\f.bin"), "0123456789ab");

  ASSERT_TRUE(file.Open("C:\\f.bin", File::Mode::ReadWrite));
  ASSERT_TRUE(file.Seek(2));
  ASSERT_TRUE(file.Write("XY"));
  // The file has 12 bytes, so this lands at 9; reading three ends at 12, and the refused seeks
  // below leave it there, as moved.Position() shows.
  ASSERT_TRUE(file.SeekFromEnd(-3));
  char tail[3];
  EXPECT_EQ(file.Read(tail, 3), 3);
  EXPECT_EQ(std::string(tail, 3), "9ab");
  EXPECT_FALSE(file.Seek(-1));
  EXPECT_FALSE(file.SeekFromEnd(1));
  EXPECT_FALSE(file.SeekFromEnd(-100));
  File moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Position(), 12);
  EXPECT_EQ(moved.Path(), "C:\\f.bin");
  moved.Close();
  EXPECT_EQ(HostBytes("C:\\f.bin"), "01XY456789ab");

  ASSERT_TRUE(file.Open("C:\\f.bin", File::Mode::Write));  // truncates
  EXPECT_EQ(file.Size(), 0);
}

TEST_F(FileTest, OpenFailures) {
  File file;
  EXPECT_FALSE(file.Open("C:\\missing.txt", File::Mode::Read));
  EXPECT_EQ(LastError(), kErrorFileNotFound);
  EXPECT_FALSE(file.Open("C:\\missing.txt", File::Mode::ReadWrite));
  // A missing parent folder gives a different error from a missing file, even for a mode that
  // creates.
  EXPECT_FALSE(file.Open("C:\\no folder\\new.txt", File::Mode::Write));
  EXPECT_EQ(LastError(), kErrorPathNotFound);
  EXPECT_FALSE(file.Open("C:\\WINDOWS", File::Mode::Read));
  EXPECT_FALSE(file.Open("C:\\WINDOWS", File::Mode::Write));
  EXPECT_FALSE(file.Open("relative.txt", File::Mode::Write));
  EXPECT_FALSE(file.IsOpen());
  // With no open file a read gives -1, unlike the read of 0 bytes on an open file, which gives 0.
  EXPECT_EQ(file.Read(nullptr, 1), -1);
  EXPECT_FALSE(file.Write("x"));

  // A read-only file opens for reading only (the host's root ignores the write bit; we do not).
  PutHostBytes("C:\\ro.txt", "keep");
  ASSERT_TRUE(SetAttributes("C:\\ro.txt", kAttrReadOnly));
  for (auto mode : {File::Mode::Write, File::Mode::ReadWrite, File::Mode::Append}) {
    EXPECT_FALSE(file.Open("C:\\ro.txt", mode));
    EXPECT_EQ(LastError(), kErrorAccessDenied);
  }
  EXPECT_TRUE(file.Open("C:\\ro.txt", File::Mode::Read));
  // Refusal must come before truncation, as Write mode empties a file it opens.
  EXPECT_EQ(HostBytes("C:\\ro.txt"), "keep");
}

}  // namespace
}  // namespace lorvane::fs
