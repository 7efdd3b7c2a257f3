/*
 * Runs PlaceFile end to end, from a package file through the copy policy, the overwrite question,
 * expansion and replacement to times, attributes and registration. A test calls Add to append
 * stored bytes to package_ and an entry to the file list, may put an old file in place with
 * Existing, and then calls Place, which writes the package out and runs PlaceFile on the entry's
 * index. Results are read back from the target folder and from what FakeQuestioner recorded. Later
 * tests provoke real failures with a running program, an immutable file, file-size limits and a
 * small tmpfs.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/PlaceFile.h"
#include "tests/setup/lzw/LzwTestStreams.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::TestMachine;

// Answers every question the same way and keeps what it was asked.
class FakeQuestioner : public Questioner {
 public:
  // The views are copied into strings because the tests read them after the call has returned,
  // when the caller's texts may be gone.
  bool AskQuestion(std::string_view message, std::string_view okCaption,
                   std::string_view cancelCaption) override {
    asked.push_back({std::string(message), std::string(okCaption), std::string(cancelCaption)});
    return answer;
  }
  struct Question {
    std::string message, ok, cancel;
  };
  // Grows with each question, so a test that loops clears it before counting.
  std::vector<Question> asked;
  bool answer = false;  // false: the OK (overwrite) button
};

// Encodes the text as literal codes plus the end code, in a stream with one member. The tests pass
// version 10 for a stream that expands and 11 for one that is refused.
std::string Stream(std::uint8_t version, std::string_view text) {
  test::CodeSequence codes;
  for (char c : text) codes.Literal(static_cast<std::uint8_t>(c));
  test::TestStream stream;
  stream.version = version;
  stream.members.push_back({"member", codes.End()});
  return stream.Bytes();
}

// 2005-07-01 12:00:00 created, 2006-01-15 08:30:00 written, read-only and archive.
constexpr std::string_view kTimes = "2005:7:1:12:0:0:2006:1:15:8:30:0:33:";
// Berlin is at UTC+1 in January, so 08:30 local is 07:30 UTC; the July offset of UTC+2 would
// wrongly give 06:30.
constexpr fs::FileTime kWrittenInWinter = 127817838000000000;  // 07:30 UTC

class PlaceFileTest : public ::testing::Test {
 protected:
  PlaceFileTest() {
    // Entry times are local times, so the zone is fixed to make the expected instants independent
    // of the host. tzset makes the C library read TZ again.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    settings_.interfaceTexts[kLanguageFlag] = "TRUE";
    settings_.interfaceTexts[11] = "Overwrite";
    settings_.interfaceTexts[12] = "Keep";
  }
  ~PlaceFileTest() override {
    unsetenv("TZ");
    tzset();
  }

  // Adds an entry whose bytes are stored in the package, plain or as a stream.
  std::int32_t Add(std::string_view name, std::int32_t policy, std::string_view stored,
                   bool compressed = false, std::string_view times = {},
                   std::int32_t missingBytes = 0) {
    FileEntry entry;
    entry.name = name;
    entry.subfolder = "bin";
    entry.copyPolicy = policy;
    entry.compressed = compressed;
    // Taken before the append, so it points at the entry's first stored byte: 64 for the first
    // entry, right behind the filler.
    entry.packageOffset = static_cast<std::int32_t>(package_.size());
    // A positive missingBytes makes the entry claim more than was stored. The package is then too
    // short only while this entry is the last one in it.
    entry.storedLength = static_cast<std::int32_t>(stored.size()) + missingBytes;
    entry.fileTimes = times;
    package_.append(stored);
    settings_.fileList.Append(entry);
    return settings_.fileList.Count() - 1;
  }

  InstallFault Place(std::int32_t index) { return Place(index, folders_); }
  InstallFault Place(std::int32_t index, const InstallFolders& folders) {
    // Written anew on each call, so the entries added since the last call are in the file at their
    // recorded offsets.
    TestMachine::WriteHostFile(machine_.Host("C:\\pkg\\setup.exe"), package_);
    InstallContext context{settings_, "C:\\pkg\\setup.exe", folders, questioner_};
    return PlaceFile(context, index);
  }

  static std::string Target(std::string_view name) { return "C:\\App\\bin\\" + std::string(name); }
  // Names in the target folder that placing left besides the targets.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    // Names that start with a dot are taken for work files of a placement; the targets in these
    // tests start otherwise.
    for (const auto& e : std::filesystem::directory_iterator(machine_.Host("C:\\App\\bin")))
      if (e.path().filename().string().starts_with(".")) names.push_back(e.path().filename());
    return names;
  }
  std::string Read(std::string_view name) {
    // The program's paths are GBK while host file names are UTF-8, so the name is converted before
    // the host file is looked up.
    return TestMachine::ReadHostFile(machine_.Host(text::GbkToUtf8(Target(name))));
  }
  void Existing(std::string_view name, std::string_view bytes, bool readOnly = false) {
    TestMachine::WriteHostFile(machine_.Host(text::GbkToUtf8(Target(name))), bytes);
    if (readOnly) {
      // ASSERT_TRUE needs a function that returns void, and its failure leaves only this helper,
      // not the calling test.
      ASSERT_TRUE(fs::SetAttributes(Target(name), fs::kAttrReadOnly));
    }
  }

  TestMachine machine_;
  SetupSettings settings_;
  FakeQuestioner questioner_;
  const InstallFolders folders_{"C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\App\\"};
  // The 64 filler bytes keep the first entry away from offset 0, so a placement that ignored
  // packageOffset would write M's and be noticed.
  std::string package_ = std::string(64, 'M');
};

// A question is asked only for kAskCopy with a file present; answering true then keeps that file.
// The unknown policy 7 places an absent file but keeps an existing one without asking.
TEST_F(PlaceFileTest, CopyPolicyDecidesOverAnExistingTarget) {
  const struct {
    std::int32_t policy;
    bool present;
    bool answer;
    bool asked;
    bool replaced;
  } cases[] = {
      {kOverwriteCopy, false, false, false, true},
      {kOverwriteCopy, true, false, false, true},
      {kKeepExistingCopy, false, false, false, true},
      {kKeepExistingCopy, true, false, false, false},
      {kAskCopy, false, false, false, true},
      {kAskCopy, true, false, true, true},
      {kAskCopy, true, true, true, false},
      {7, false, false, false, true},
      {7, true, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "policy " << c.policy << " present " << c.present << " answer " << c.answer);
    TestMachine fresh;  // each case on a machine of its own
    // The list starts over, so the index is 0 again, while package_ keeps growing. That is
    // harmless because Add takes each offset from the current package size.
    settings_.fileList = FileList{};
    questioner_.asked.clear();
    questioner_.answer = c.answer;
    const std::int32_t index = Add("a.txt", c.policy, "new", false, kTimes);
    if (c.present) Existing("a.txt", "old");

    EXPECT_EQ(Place(index), InstallFault::None);
    EXPECT_EQ(questioner_.asked.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(Read("a.txt"), c.replaced ? "new" : "old");
    const auto status = fs::GetStatus(Target("a.txt"));
    ASSERT_TRUE(status);
    // Only a placed file gets the entry's times and attributes.
    EXPECT_EQ(status->lastWriteTime == kWrittenInWinter, c.replaced);
    EXPECT_EQ(status->attributes,
              c.replaced ? fs::kAttrReadOnly | fs::kAttrArchive : fs::kAttrNormal);
  }
}

TEST_F(PlaceFileTest, OverwriteQuestionNamesTheTargetInEitherLanguage) {
  // A path is never read as a format: %s and %n in a name stay as they are.
  const std::string name = text::Utf8ToGbk("报表%s%n.txt");
  for (bool chinese : {true, false}) {
    settings_.fileList = FileList{};
    questioner_.asked.clear();
    settings_.interfaceTexts[kLanguageFlag] = chinese ? "TRUE" : "FALSE";
    Existing(name, "old");
    Place(Add(name, kAskCopy, "new"));
    ASSERT_EQ(questioner_.asked.size(), 1u);
    const auto& q = questioner_.asked[0];
    const std::string path = Target(name);
    // The path stands unchanged between the fixed texts. The language flag switches only the
    // message; both rounds take their captions from interface texts 11 and 12.
    EXPECT_EQ(q.message, chinese ? text::Sys("文件 ") + path + text::Sys(" 已存在,要覆盖吗?")
                                 : "The file " + path + " have existed,do you want to overlay?");
    EXPECT_EQ(q.ok, "Overwrite");
    EXPECT_EQ(q.cancel, "Keep");
  }
}

TEST_F(PlaceFileTest, CompressedEntryIsExpanded) {
  // The stored length is that of the stream, not of its 8 characters of text. An expanded file
  // must end up with the entry's times just as a plain one does.
  Place(Add("c.dat", kOverwriteCopy, Stream(10, "expanded"), true, kTimes));
  EXPECT_EQ(Read("c.dat"), "expanded");
  EXPECT_EQ(fs::GetStatus(Target("c.dat"))->lastWriteTime, kWrittenInWinter);
}

// A refused stream does not end the placement: the fault is returned, but the entry's times still
// go to whatever stands at the target. With no old file there is nothing to date, and that step
// must not create one.
TEST_F(PlaceFileTest, RefusedStreamLeavesTheTargetButItStillGetsTheTimes) {
  Existing("c.dat", "old");
  EXPECT_EQ(Place(Add("c.dat", kOverwriteCopy, Stream(11, "expanded"), true, kTimes)),
            InstallFault::DataDamaged);
  EXPECT_EQ(Read("c.dat"), "old");
  EXPECT_EQ(fs::GetStatus(Target("c.dat"))->lastWriteTime, kWrittenInWinter);

  EXPECT_EQ(Place(Add("absent.dat", kOverwriteCopy, Stream(11, "expanded"), true, kTimes)),
            InstallFault::DataDamaged);
  EXPECT_FALSE(fs::Exists(Target("absent.dat")));
}

TEST_F(PlaceFileTest, ReadOnlyTargetIsReplacedPlainOrExpandedWhenThePolicySaysSo) {
  for (std::int32_t policy : {kOverwriteCopy, kKeepExistingCopy, kAskCopy}) {
    for (bool compressed : {false, true}) {
      SCOPED_TRACE(testing::Message() << "policy " << policy << " compressed " << compressed);
      const std::string name = std::to_string(policy) + (compressed ? ".packed" : ".plain");
      Existing(name, "old", true);
      Place(Add(name, policy, compressed ? Stream(10, "new") : "new", compressed));
      // kAskCopy replaces as well, because the fake's default answer is the overwrite button.
      const bool replaced = policy != kKeepExistingCopy;
      EXPECT_EQ(Read(name), replaced ? "new" : "old");
      // These entries have no times text and so bring no attributes of their own. The new file
      // shows plain archive, which proves that read-only was not carried over from the old one.
      EXPECT_EQ(fs::GetAttributes(Target(name)), replaced ? fs::kAttrArchive : fs::kAttrReadOnly);
    }
  }
}

// The entry has no times text, so nothing later in the placement could set the flag again:
// read-only has to survive the refusal itself.
TEST_F(PlaceFileTest, ReadOnlyTargetOfARefusedStreamKeepsItsAttributes) {
  Existing("packed.txt", "old", true);
  Place(Add("packed.txt", kOverwriteCopy, Stream(11, "new"), true));
  EXPECT_EQ(Read("packed.txt"), "old");
  EXPECT_EQ(fs::GetAttributes(Target("packed.txt")), fs::kAttrReadOnly);
}

// A running program cannot be written over; the install goes on and is told why.
TEST_F(PlaceFileTest, TargetHeldByARunningProgramIsLeft) {
  const std::filesystem::path host = machine_.Host("C:\\App\\bin\\busy.exe");
  std::filesystem::create_directories(host.parent_path());
  // The program is started from the target path itself, so the file to be replaced is the one
  // being executed.
  std::filesystem::copy_file("/bin/sleep", host);
  std::string program = host.string(), seconds = "60";
  char* argv[] = {program.data(), seconds.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);
  const std::string before = TestMachine::ReadHostFile(host);

  EXPECT_EQ(Place(Add("busy.exe", kOverwriteCopy, "new")), InstallFault::InUse);
  // The same target is tried with an expanded entry, since plain and compressed data must both
  // report the running program.
  EXPECT_EQ(Place(Add("busy.exe", kOverwriteCopy, Stream(10, "new"), true)), InstallFault::InUse);
  EXPECT_EQ(TestMachine::ReadHostFile(host), before);
  EXPECT_EQ(fs::GetAttributes(Target("busy.exe")), fs::kAttrNormal);

  // The checks above are EXPECTs, which do not return on failure, so the child is still killed and
  // reaped here.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Registration follows the last dot of the target, whether the file was placed or kept.
TEST_F(PlaceFileTest, DllAndOcxTargetsAreRegistered) {
  const std::filesystem::path log = machine_.Root() / "calls.log";
  setenv("SHELL_TEST_MODULE_LOG", log.c_str(), 1);
  // The module's bytes become the package payload, so what PlaceFile puts down is a library that
  // can really be loaded and called.
  const std::string module = TestMachine::ReadHostFile(INSTALL_MODULE_OK);
  Existing("kept.dll", module);
  const struct {
    const char* name;
    std::int32_t policy;
    bool registered;
  } cases[] = {
      {"a.dll", kOverwriteCopy, true}, {"b.DLL", kOverwriteCopy, true},
      {"c.Ocx", kAskCopy, true},       {"d.dll.bak", kOverwriteCopy, false},
      {"edll", kOverwriteCopy, false}, {"kept.dll", kKeepExistingCopy, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the log lets each row see only its own call; a missing log reads as empty, as the
    // rows without registration expect.
    std::filesystem::remove(log);
    // For kept.dll the payload is text that must not reach the target; the call logged afterwards
    // comes from the module already there.
    Place(Add(c.name, c.policy, c.policy == kKeepExistingCopy ? "not placed" : module));
    EXPECT_EQ(Read(c.name), module);
    EXPECT_EQ(TestMachine::ReadHostFile(log), c.registered ? "register\n" : "");
  }
  unsetenv("SHELL_TEST_MODULE_LOG");
}

// Whatever stops a placement, the target holds its old bytes or stays absent, never a part of
// the new ones, and the reason comes back.
TEST_F(PlaceFileTest, AFailedPlacementLeavesTheOldFileOrNoneAndSaysWhy) {
  // Takes raw codes and adds no end code, unlike Stream, so a broken sequence can be built.
  auto stream = [](std::vector<std::uint8_t> codes) {
    test::TestStream s;
    s.members.push_back({"member", std::move(codes)});
    return s.Bytes();
  };
  // Only one literal has been read when code 300 arrives, so no table entry with that number can
  // exist yet. The end code 257 behind it must not rescue the stream.
  const std::string badCode =
      stream(test::CodeBits().Put(256, 9).Put(65, 9).Put(300, 9).Put(257, 9).Bytes());
  const std::string noEnd = stream(test::CodeBits().Put(256, 9).Put(65, 9).Put(66, 9).Bytes());
  const struct {
    const char* name;
    std::string stored;
    bool compressed;
    std::int32_t extraLength;  // stored length beyond the bytes the package has
    InstallFault fault;
  } cases[] = {
      {"bad header", Stream(11, "new"), true, 0, InstallFault::DataDamaged},
      {"invalid code", badCode, true, 0, InstallFault::DataDamaged},
      {"no end code", noEnd, true, 0, InstallFault::DataDamaged},
      {"payload cut by one byte", std::string(5000, 'n'), false, 1, InstallFault::DataDamaged},
  };
  for (bool present : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (present ? ", over an old file" : ""));
      package_ = std::string(64, 'M');  // each entry ends the package
      // The suffix keeps the two rounds apart in one folder, so a target from the first round
      // cannot pass for an old file in the second.
      const std::string name = std::string(c.name) + (present ? ".old" : ".new");
      if (present) Existing(name, "old bytes");
      // The cut payload claims 5001 bytes at offset 64 of a package of 5064 bytes, so reading
      // comes up one byte short.
      const std::int32_t index =
          Add(name, kOverwriteCopy, c.stored, c.compressed, {}, c.extraLength);
      EXPECT_EQ(Place(index), c.fault);
      if (present) {
        EXPECT_EQ(Read(name), "old bytes");
      } else {
        EXPECT_FALSE(fs::Exists(Target(name)));
      }
    }
  }
  // Checked once after all eight placements: none may leave a work file behind, whichever way it
  // failed.
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

TEST_F(PlaceFileTest, WhatStandsInTheWayIsReported) {
  // A folder where the file should go.
  std::filesystem::create_directories(machine_.Host("C:\\App\\bin\\dir.dat\\sub"));
  // The folder holds a subfolder, so the next check can tell that its content was not cleared away
  // to make room.
  EXPECT_EQ(Place(Add("dir.dat", kOverwriteCopy, "new")), InstallFault::AccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(machine_.Host("C:\\App\\bin\\dir.dat\\sub")));
  // An immutable file, where the host file system has the flag.
  Existing("locked.dat", "old");
  const int fd = open(machine_.Host("C:\\App\\bin\\locked.dat").c_str(), O_RDONLY);
  int flags = FS_IMMUTABLE_FL;
  // Setting the flag needs privileges and a file system that supports it. Where the ioctl fails,
  // this part is skipped instead of failing the test.
  if (fd >= 0 && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) {
    EXPECT_EQ(Place(Add("locked.dat", kOverwriteCopy, "new")), InstallFault::AccessDenied);
    EXPECT_EQ(Read("locked.dat"), "old");
    // The flag has to come off again, since an immutable file cannot be deleted, not even by root.
    flags = 0;
    ioctl(fd, FS_IOC_SETFLAGS, &flags);
  }
  if (fd >= 0) close(fd);
  // 100 Chinese characters: 200 bytes here, 300 in the host's UTF-8, more than a host name holds.
  std::string longName;
  for (int i = 0; i < 100; ++i) longName += text::Sys("长");
  // The length is refused by the host's 255-byte limit on a name, although the GBK name of 200
  // bytes would fit.
  EXPECT_EQ(Place(Add(longName, kOverwriteCopy, "new")), InstallFault::NameTooLong);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// A reinstall killed while it writes the new Lorvane.exe: the earlier one is still whole.
TEST_F(PlaceFileTest, AKillDuringAReinstallLeavesTheEarlierFileWhole) {
  const std::string old(2000000, 'o');
  Existing("Lorvane.exe", old);
  const std::int32_t index = Add("Lorvane.exe", kOverwriteCopy, std::string(2000000, 'n'));
  // Written before the fork: the package has 2,000,064 bytes and would itself run into the child's
  // file-size limit.
  TestMachine::WriteHostFile(machine_.Host("C:\\pkg\\setup.exe"), package_);
  InstallContext context{settings_, "C:\\pkg\\setup.exe", folders_, questioner_};
  // The limit and the kill must hit a process of their own, or the test program would die with the
  // writer.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The kernel kills the writer (SIGXFSZ) once the file reaches 917,504 bytes.
    const rlimit limit{917504, 917504};
    setrlimit(RLIMIT_FSIZE, &limit);
    PlaceFile(context, index);
    // Reached only if the limit did not strike, and WIFSIGNALED then fails in the parent. _exit
    // keeps the child from running the test program's exit handlers.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  // EXPECT_TRUE on the comparison keeps two strings of 2,000,000 characters out of the failure
  // message.
  EXPECT_TRUE(Read("Lorvane.exe") == old);
  // What the killed writer left is a file of its own beside the target.
  const std::vector<std::string> left = Leftovers();
  ASSERT_EQ(left.size(), 1u);
  // The size equals the limit exactly, so the kill came in the middle of writing the new bytes,
  // not before or after.
  EXPECT_EQ(std::filesystem::file_size(machine_.Host("C:\\App\\bin") / left[0]), 917504u);
}

// A full disk: a drive of 1 MiB that holds the old file and has no room for a second one.
// Where no tmpfs can be mounted, a file-size limit stands in for the full disk.
TEST_F(PlaceFileTest, AFullDiskKeepsTheOldFile) {
  const std::filesystem::path drive = machine_.Root() / "small-drive";
  std::filesystem::create_directories(drive);
  // Old and new file together need 1,200,000 bytes, more than the 1,048,576 of the drive, while
  // the old one alone fits.
  const bool mounted = mount("tmpfs", drive.c_str(), "tmpfs", 0, "size=1m") == 0;
  machine_.Get().SetDrive('D', drive, fs::DriveType::Fixed);
  const std::string old(600000, 'o');
  TestMachine::WriteHostFile(drive / "App" / "bin" / "big.dat", old);
  const std::int32_t index = Add("big.dat", kOverwriteCopy, std::string(600000, 'n'));
  // Has to be on disk before the limit below begins, since the package exceeds 100,000 bytes too.
  TestMachine::WriteHostFile(machine_.Host("C:\\pkg\\setup.exe"), package_);
  InstallContext context{settings_,
                         "C:\\pkg\\setup.exe",
                         {"C:\\WINDOWS", "C:\\WINDOWS\\system32", "D:\\App\\"},
                         questioner_};
  {
    // The optional makes the limit exist only without a tmpfs and confines it to this block,
    // around the one call under test.
    std::optional<test::FileSizeLimit> limit;
    if (!mounted) limit.emplace(100000);
    EXPECT_EQ(PlaceFile(context, index), InstallFault::DiskFull);
  }
  EXPECT_TRUE(TestMachine::ReadHostFile(drive / "App" / "bin" / "big.dat") == old);
  // The single directory entry is big.dat itself, so the work file that ran out of room has been
  // removed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive / "App" / "bin"),
                          std::filesystem::directory_iterator()),
            1);
  // MNT_DETACH takes the mount out of the tree at once, even if something still holds it open.
  if (mounted) umount2(drive.c_str(), MNT_DETACH);
}

// With one entry, 1 is the first index past the end. TargetPath would answer it with the cursor's
// entry, so PlaceFile has to turn it away itself or a.txt would be placed.
TEST_F(PlaceFileTest, IndexOutsideTheListDoesNothing) {
  Add("a.txt", kOverwriteCopy, "new");
  EXPECT_EQ(Place(1), InstallFault::None);
  EXPECT_EQ(Place(-1), InstallFault::None);
  EXPECT_FALSE(fs::Exists(Target("a.txt")));
}

}  // namespace
}  // namespace lorvane::setup
