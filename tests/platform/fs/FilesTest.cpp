/*
 * Checks the calls that treat the host's files as Windows files: attributes, times, creating,
 * deleting and copying, with failures told mainly by a false result and a code in LastError. Setup
 * goes mainly through the layer itself, while stat and direct host access show what really lies on
 * disk and how a file made outside the layer looks. Order counts in several tests: DeleteFile and
 * CopyFile refuse a read-only target until the attribute is cleared, and a folder must be emptied
 * before it can go.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fs/Files.h"
#include "platform/fs/LinkFreeRemover.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using test::TestMachine;

class FilesTest : public ::testing::Test {
 protected:
  // Writes a file through the layer.
  static void Write(std::string_view path, std::string_view bytes) {
    // The File closes when it leaves scope, so the caller gets a file that is no longer held open.
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    File file;
    ASSERT_TRUE(file.Open(path, File::Mode::Write)) << path;
    ASSERT_TRUE(file.Write(bytes));
  }
  mode_t HostMode(std::string_view path) {
    // Zeroed first, so that a failed stat records a failure and gives mode 0 instead of stray
    // data.
    struct stat st {};
    EXPECT_EQ(::stat(tm_.Get().HostPath(path)->c_str(), &st), 0);
    return st.st_mode;
  }
  TestMachine tm_;
};

TEST_F(FilesTest, AttributesRoundTrip) {
  const std::string f = "C:\\a.txt";
  Write(f, "x");
  EXPECT_EQ(GetAttributes(f), kAttrArchive);  // a new file is an archive file
  // Setting replaces the whole attribute set. Normal means no other attribute, so 0 reads back as
  // kAttrNormal, and each row must undo the one before it. The last row leaves read-only alone,
  // which the permission change below relies on.
  struct Case {
    std::uint32_t set, get;
  } cases[] = {
      {kAttrHidden | kAttrSystem | kAttrArchive, kAttrHidden | kAttrSystem | kAttrArchive},
      {kAttrNormal, kAttrNormal},
      {kAttrReadOnly | kAttrArchive, kAttrReadOnly | kAttrArchive},
      {0, kAttrNormal},
      {kAttrDirectory | kAttrHidden, kAttrHidden},  // the folder bit cannot be set
      {kAttrReadOnly, kAttrReadOnly},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(SetAttributes(f, c.set)) << c.set;
    EXPECT_EQ(GetAttributes(f), c.get) << c.set;
    EXPECT_EQ((HostMode(f) & S_IWUSR) == 0, (c.get & kAttrReadOnly) != 0) << c.set;
  }
  // Read-only is the host write bit, whoever changed it.
  std::filesystem::permissions(*tm_.Get().HostPath(f), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  // Giving back the write bit takes away the only attribute left, and an empty set reads as
  // normal.
  EXPECT_EQ(GetAttributes(f), kAttrNormal);

  ASSERT_TRUE(SetAttributes("C:\\WINDOWS", kAttrHidden | kAttrReadOnly));
  EXPECT_EQ(GetAttributes("C:\\WINDOWS"), kAttrDirectory | kAttrHidden | kAttrReadOnly);
  ASSERT_TRUE(SetAttributes("C:\\WINDOWS", kAttrNormal));
  EXPECT_EQ(GetAttributes("C:\\WINDOWS"), kAttrDirectory);

  TestMachine::WriteHostFile(tm_.Host("C:\\host.txt"), "made on the host");
  // A file made outside the layer does not get the archive attribute that a.txt got at its
  // creation.
  EXPECT_EQ(GetAttributes("C:\\host.txt"), kAttrNormal);
  EXPECT_EQ(GetAttributes("C:\\missing.txt"), kInvalidAttributes);
  EXPECT_FALSE(SetAttributes("C:\\missing.txt", kAttrNormal));
  EXPECT_EQ(LastError(), kErrorFileNotFound);
}

// Setting what a file already has changes nothing, whether it carries the attributes or not.
TEST_F(FilesTest, SettingTheSameAttributesAgainKeepsThem) {
  TestMachine::WriteHostFile(tm_.Host("C:\\host.txt"), "made on the host");
  // Setting kAttrNormal on this file must not shift its reported creation time, so the time is
  // taken before any call.
  const auto created = GetStatus("C:\\host.txt")->creationTime;
  Write("C:\\kept.txt", "x");
  struct Case {
    const char* path;
    std::uint32_t set, get;
  } cases[] = {
      {"C:\\host.txt", kAttrNormal, kAttrNormal},
      {"C:\\kept.txt", kAttrHidden | kAttrArchive, kAttrHidden | kAttrArchive},
      {"C:\\kept.txt", kAttrReadOnly | kAttrHidden, kAttrReadOnly | kAttrHidden},
      {"C:\\WINDOWS", kAttrDirectory | kAttrNormal, kAttrDirectory},
  };
  for (const auto& c : cases) {
    // The first pass may change the file, the second sets what it already has; both must succeed
    // and read back alike.
    for (int time = 0; time < 2; ++time) {
      ASSERT_TRUE(SetAttributes(c.path, c.set)) << c.path << ' ' << time;
      EXPECT_EQ(GetAttributes(c.path), c.get) << c.path << ' ' << time;
    }
  }
  EXPECT_EQ((HostMode("C:\\kept.txt") & S_IWUSR), 0u);
  EXPECT_EQ(GetStatus("C:\\host.txt")->creationTime, created);
  const FileTime creation = 127646856000000000ULL;
  // kept.txt is read-only by now, yet its creation time can be set, and doing so keeps the
  // attributes.
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(SetFileTimes("C:\\kept.txt", creation, std::nullopt));
    EXPECT_EQ(GetStatus("C:\\kept.txt")->creationTime, creation);
    EXPECT_EQ(GetAttributes("C:\\kept.txt"), kAttrReadOnly | kAttrHidden);
  }
}

TEST_F(FilesTest, TimesRoundTrip) {
  const std::string f = "C:\\t.txt";
  Write(f, "12345");
  const FileTime before = FileTimeNow();
  auto status = GetStatus(f);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->size, 5u);
  EXPECT_LE(status->creationTime, before);
  EXPECT_GT(status->creationTime, before - 600'000'000ULL);  // within the last minute

  const FileTime creation = 127646856000000000ULL;             // 2005-07-01 10:00:00 UTC
  const FileTime lastWrite = 127646892000000000ULL + 1234567;  // an hour later, 100 ns steps
  ASSERT_TRUE(SetFileTimes(f, creation, lastWrite));
  status = GetStatus(f);
  EXPECT_EQ(status->creationTime, creation);
  EXPECT_EQ(status->lastWriteTime, lastWrite);
  // The last-write time is the host's own mtime.
  struct stat st {};
  ASSERT_EQ(::stat(tm_.Get().HostPath(f)->c_str(), &st), 0);
  // FileTime counts 100 ns steps from 1601. Less the 116444736000000000 steps up to 1970,
  // lastWrite is 1120215600 whole seconds and 1234567 steps, or 123456700 ns.
  EXPECT_EQ(st.st_mtim.tv_sec, 1120215600);
  EXPECT_EQ(st.st_mtim.tv_nsec, 123456700);

  // An absent time stays; a read-only file still takes times; attributes survive them.
  ASSERT_TRUE(SetAttributes(f, kAttrReadOnly | kAttrHidden));
  ASSERT_TRUE(SetFileTimes(f, std::nullopt, lastWrite + 10'000'000));
  status = GetStatus(f);
  EXPECT_EQ(status->creationTime, creation);
  EXPECT_EQ(status->lastWriteTime, lastWrite + 10'000'000);
  EXPECT_EQ(status->attributes, kAttrReadOnly | kAttrHidden);
  EXPECT_FALSE(SetFileTimes("C:\\none.txt", creation, lastWrite));
}

TEST_F(FilesTest, DeleteRefusesReadOnlyFilesAndFolders) {
  const std::string f = "C:\\ro.txt";
  Write(f, "x");
  ASSERT_TRUE(SetAttributes(f, kAttrReadOnly));
  EXPECT_FALSE(DeleteFile(f));
  EXPECT_EQ(LastError(), kErrorAccessDenied);
  EXPECT_TRUE(Exists(f));
  ASSERT_TRUE(SetAttributes(f, kAttrNormal));
  EXPECT_TRUE(DeleteFile(f));
  EXPECT_FALSE(Exists(f));
  EXPECT_FALSE(DeleteFile(f));
  EXPECT_EQ(LastError(), kErrorFileNotFound);
  EXPECT_FALSE(DeleteFile("C:\\WINDOWS"));
  EXPECT_TRUE(Exists("C:\\WINDOWS"));
}

// As SetAttributes(normal) and DeleteFile one after the other: what stays has normal
// attributes and keeps its creation time.
TEST_F(FilesTest, ResetAndDeleteIsTheResetThenTheDeletion) {
  constexpr auto Deleted = LinkFreeRemover::Removal::Deleted;
  // A date in December 2012, far from the time of the run, so a file made afresh or a lost
  // creation time would show.
  const FileTime creation = 130'000'000'000'000'000;
  struct Case {
    const char* path;
    std::uint32_t attributes;
    // An open handle makes the deletion fail, but the attributes are reset all the same.
    bool held;
    bool deleted;
  } cases[] = {
      {"C:\\archive.txt", kAttrArchive | kAttrHidden, false, true},
      {"C:\\ro.txt", kAttrReadOnly | kAttrSystem, false, true},
      {"C:\\held.txt", kAttrArchive | kAttrHidden, true, false},
      {"C:\\held-ro.txt", kAttrReadOnly, true, false},
  };
  for (const auto& c : cases) {
    Write(c.path, "12345");
    ASSERT_TRUE(SetFileTimes(c.path, creation, std::nullopt));
    ASSERT_TRUE(SetAttributes(c.path, c.attributes));
    // Declared inside the loop so the handle closes before the next pass. It opens after the
    // attributes are set, and read mode works even on the read-only file.
    File holder;
    if (c.held) {
      ASSERT_TRUE(holder.Open(c.path, File::Mode::Read));
    }
    std::uint64_t size = 0;
    EXPECT_EQ(LinkFreeRemover().ResetAndDelete(c.path, size) == Deleted, c.deleted) << c.path;
    EXPECT_EQ(size, 5u) << c.path;
    EXPECT_EQ(Exists(c.path), !c.deleted) << c.path;
    if (c.deleted) continue;
    EXPECT_EQ(LastError(), kErrorSharingViolation) << c.path;
    EXPECT_EQ(GetAttributes(c.path), kAttrNormal) << c.path;
    EXPECT_EQ(GetStatus(c.path)->creationTime, creation) << c.path;
  }
  LinkFreeRemover remover;
  // Starts at 1 so that the 0 below proves the call wrote it.
  std::uint64_t size = 1;
  EXPECT_EQ(remover.ResetAndDelete("C:\\none.txt", size), LinkFreeRemover::Removal::Failed);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(remover.ResetAndDelete("C:\\WINDOWS", size), LinkFreeRemover::Removal::Failed);
  EXPECT_TRUE(Exists("C:\\WINDOWS"));
  // A link goes itself; what it points at keeps its bytes and attributes.
  Write("C:\\target.txt", "abc");
  ASSERT_TRUE(SetAttributes("C:\\target.txt", kAttrHidden));
  std::filesystem::create_symlink(*tm_.Get().HostPath("C:\\target.txt"),
                                  *tm_.Get().HostPath("C:\\link.txt"));
  EXPECT_EQ(remover.ResetAndDelete("C:\\link.txt", size), Deleted);
  // 3 is the length of abc, so the size is that of the target's content, not of the link.
  EXPECT_EQ(size, 3u);
  EXPECT_FALSE(Exists("C:\\link.txt"));
  EXPECT_EQ(GetAttributes("C:\\target.txt"), kAttrHidden);
}

TEST_F(FilesTest, CreateAndRemoveOneFolder) {
  // Names match whatever their case, so NEW finds the folder and New counts as already existing.
  EXPECT_TRUE(CreateFolder("C:\\new"));
  EXPECT_TRUE(GetStatus("C:\\NEW")->isFolder);
  EXPECT_FALSE(CreateFolder("C:\\New"));
  EXPECT_EQ(LastError(), kErrorAlreadyExists);
  EXPECT_FALSE(CreateFolder("C:\\missing\\child"));
  EXPECT_EQ(LastError(), kErrorPathNotFound);
  // One obstacle is tested at a time: the file is deleted before the folder is made read-only, so
  // the later refusal can only come from the attribute.
  Write("C:\\new\\f.txt", "x");
  EXPECT_FALSE(RemoveFolder("C:\\new"));
  EXPECT_EQ(LastError(), kErrorDirNotEmpty);
  EXPECT_FALSE(RemoveFolder("C:\\new\\f.txt"));
  ASSERT_TRUE(DeleteFile("C:\\new\\f.txt"));
  ASSERT_TRUE(SetAttributes("C:\\new", kAttrReadOnly));
  EXPECT_FALSE(RemoveFolder("C:\\new"));  // as on Windows, a read-only folder stays
  ASSERT_TRUE(SetAttributes("C:\\new", kAttrNormal));
  EXPECT_TRUE(RemoveFolder("C:\\new"));
  EXPECT_FALSE(Exists("C:\\new"));
  // A drive's root is its host folder and is never removed, however it is written.
  const auto emptyDrive = tm_.Root() / "empty";
  std::filesystem::create_directory(emptyDrive);
  tm_.Get().SetDrive('E', emptyDrive, DriveType::Fixed);
  // The folder exists and is empty, so nothing but the rule for roots can stop the removal. The
  // last three spellings all resolve to the root, since .. cannot climb above it.
  for (const char* root : {"E:\\", "E:\\.", "E:\\x\\..", "E:\\..\\.."})
    EXPECT_FALSE(RemoveFolder(root)) << root;
  EXPECT_TRUE(std::filesystem::is_directory(emptyDrive));
}

TEST_F(FilesTest, CopyKeepsBytesAttributesAndLastWriteTime) {
  // The length of 10 keeps the NUL, where a plain literal would stop; with the 200000 letters the
  // file has 200010 bytes.
  const std::string bytes = std::string("binary\0\r\n\xFF", 10) + std::string(200000, 'z');
  Write("C:\\src.bin", bytes);
  const FileTime lastWrite = 127646892000000000ULL;
  ASSERT_TRUE(SetFileTimes("C:\\src.bin", 127646856000000000ULL, lastWrite));
  ASSERT_TRUE(SetAttributes("C:\\src.bin", kAttrReadOnly | kAttrHidden));

  ASSERT_TRUE(CopyFile("C:\\src.bin", "C:\\WINDOWS\\copy.bin", true));
  EXPECT_EQ(TestMachine::ReadHostFile(tm_.Host("C:\\WINDOWS\\copy.bin")), bytes);
  const auto copy = GetStatus("C:\\WINDOWS\\copy.bin");
  EXPECT_EQ(copy->attributes, kAttrReadOnly | kAttrHidden);
  EXPECT_EQ(copy->lastWriteTime, lastWrite);
  // The source was given creation and last-write times in 2005, the creation an hour earlier, so a
  // copied creation time would fail this.
  EXPECT_GT(copy->creationTime, lastWrite);  // created now

  // An existing target: refused when asked to, and when it is read-only.
  EXPECT_FALSE(CopyFile("C:\\src.bin", "C:\\WINDOWS\\copy.bin", true));
  EXPECT_EQ(LastError(), kErrorFileExists);
  // Overwriting is allowed here; the target is refused because the first copy made it read-only.
  EXPECT_FALSE(CopyFile("C:\\src.bin", "C:\\WINDOWS\\copy.bin", false));
  ASSERT_TRUE(SetAttributes("C:\\WINDOWS\\copy.bin", kAttrNormal));
  Write("C:\\small.txt", "small");
  ASSERT_TRUE(CopyFile("C:\\small.txt", "C:\\WINDOWS\\copy.bin", false));
  EXPECT_EQ(TestMachine::ReadHostFile(tm_.Host("C:\\WINDOWS\\copy.bin")), "small");

  // Copying a file onto itself would truncate it; it is refused and the file stays whole.
  EXPECT_FALSE(CopyFile("C:\\small.txt", "c:\\SMALL.TXT", false));
  EXPECT_EQ(TestMachine::ReadHostFile(tm_.Host("C:\\small.txt")), "small");
  EXPECT_FALSE(CopyFile("C:\\missing", "C:\\x", false));
  EXPECT_FALSE(CopyFile("C:\\WINDOWS", "C:\\x", false));
  EXPECT_FALSE(CopyFile("C:\\small.txt", "C:\\no\\such\\folder.txt", false));
}

}  // namespace
}  // namespace lorvane::fs
