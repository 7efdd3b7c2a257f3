// Vostal as a user runs it: installed in a fresh machine beside DB\DB.WMX, driven through the
// automation. Every failure gives the error box and leaves the back-end file whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <set>

#include "backup-tool/BackupStamp.h"
#include "platform/fs/InstanceLock.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Automation.h"
#include "tests/support/AutomatedRun.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

namespace fsys = std::filesystem;
using Lines = std::vector<std::string>;

constexpr const char* kApp = "C:\\Program Files\\Lorvane";
const std::string kShow = "show \"数据备份及恢复\"";

// The expected text goes through the automation's own Quote, so it follows the quoting that the
// log uses.
std::string Message(const std::string& text) {
  return "message \"System\" " + ui::Automation::Quote(text);
}

// The same word fills four places, so the two questions differ in nothing else. The line breaks
// and the 31 spaces are part of the comparison.
std::string Question(const char* what) {
  return Message(std::string("1.数据") + what + "前,所有用户端应该退出系统.\n2.服务器端拥有数据" +
                 what + "权限,客户端无数据" + what + "权限.\n\n" + std::string(31, ' ') + "是否" +
                 what + "数据?");
}

const std::string kBackupQuestion = Question("备份");
const std::string kRestoreQuestion = Question("恢复");
const std::string kBackupDone = Message("数据备份完毕!");
const std::string kRestoreDone = Message("数据恢复完毕!");

// Bytes that show any shift or truncation.
std::string Pattern(std::size_t size, char seed) {
  std::string bytes(size, '\0');
  // With i * 7 alone the bytes would repeat every 256, and a block shifted by that much would go
  // unnoticed. The i / 251 term breaks this up: for seed 'a', byte 0 is 97 and byte 256 is 98.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 7 + i / 251);
  return bytes;
}

// Runs the real program against a machine of its own for each test. Run passes a script of user
// actions and returns the log of boxes and answers; the tests compare that log line by line and
// then look at the files left on the host. The back end has 300,000 bytes, well above the limit
// that the full-disk test sets.
class VostalTest : public ::testing::Test {
 protected:
  VostalTest() {
    TestMachine::CopyHostFile(BinPath("Vostal"), Host(App("Vostal.exe")));
    TestMachine::WriteHostFile(BackEnd(), backEnd_);
    fsys::create_directories(Host("C:\\备份库\\数据"));
  }

  static std::string App(const std::string& name) { return std::string(kApp) + "\\" + name; }
  fsys::path Host(const std::string& winPath) { return machine_.Host(winPath); }
  fsys::path BackEnd() { return Host(App("DB\\DB.WMX")); }

  Lines Run(const Lines& script) {
    // Kept beyond the returned log, because the exit code and the error output are read from it
    // later.
    last_ = RunAutomated(runDir_.Path(), Host(App("Vostal.exe")).string(), script);
    return last_.log;
  }

  // The stamped folders below a folder: 备份 and twelve digits.
  std::vector<std::string> Stamped(const std::string& folder) {
    const std::string mark = "备份";
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(Host(folder))) {
      const std::string name = entry.path().filename().string();
      // The length test matters at the drive root, where 备份库 also starts with the mark. In UTF-8
      // the mark has 6 bytes, so a stamped name has 18 and 备份库 only 9.
      if (name.size() == mark.size() + 12 && name.rfind(mark, 0) == 0 &&
          name.find_first_not_of("0123456789", mark.size()) == std::string::npos)
        names.push_back(name);
    }
    return names;
  }

  // A backup of the back end into folder, as a user makes it: the one stamped folder it made.
  std::string Backup(const std::string& folder) {
    // Box buttons are pressed by their Windows ids: 6 is Yes for the question, 1 is OK for the
    // closing message.
    Lines log = Run({"choose " + folder, "click Vostal_OK", "click 6", "click 1", "close"});
    EXPECT_EQ(log, (Lines{kShow, kBackupQuestion, "end \"System\" 6", kBackupDone,
                          "end \"System\" 1", "exit 0"}))
        << last_.result.err;
    auto names = Stamped(folder);
    // Empty unless exactly one stamped folder is there, so the folder passed in must not hold an
    // earlier backup.
    return names.size() == 1 ? names[0] : std::string();
  }

  // Files beside the back end (no temporary file may stay).
  std::set<std::string> DbFolder() {
    std::set<std::string> names;
    for (const auto& entry : fsys::directory_iterator(BackEnd().parent_path()))
      names.insert(entry.path().filename());
    return names;
  }

  TestMachine machine_;
  TempDir runDir_;
  AutomatedRun last_;
  const std::string backEnd_ = Pattern(300'000, 'a');
};

TEST_F(VostalTest, BackupThenRestoreGivesTheSameBytes) {
  const std::time_t before = std::time(nullptr);
  const std::string name = Backup("C:\\备份库\\数据");
  const std::time_t after = std::time(nullptr);
  // The stamp is a second of the press.
  std::set<std::string> seconds;
  // The press falls somewhere between the two clock readings, so the name for each second in that
  // span is accepted.
  for (std::time_t t = before; t <= after; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    // substr(1) drops the stamp's leading backslash, which is not part of the folder name.
    seconds.insert(text::GbkToUtf8(vostal::BackupStamp(local)).substr(1));
  }
  EXPECT_TRUE(seconds.count(name)) << name;
  const std::string backup = "C:\\备份库\\数据\\" + name;
  EXPECT_EQ(TestMachine::ReadHostFile(Host(backup + "\\DB.WMX")), backEnd_);

  // Different content first, so that a restore that copies nothing cannot pass.
  TestMachine::WriteHostFile(BackEnd(), "changed since");
  Lines log = Run({"choose " + backup, "click plasterData_OK", "click 6", "click 1", "close"});
  EXPECT_EQ(log, (Lines{kShow, kRestoreQuestion, "end \"System\" 6", kRestoreDone,
                        "end \"System\" 1", "exit 0"}));
  EXPECT_EQ(TestMachine::ReadHostFile(BackEnd()), backEnd_);
  EXPECT_EQ(DbFolder(), std::set<std::string>{"DB.WMX"});
}

TEST_F(VostalTest, NoDoesNothing) {
  // 7 is No. Both buttons are tried in one run, which also shows that the window stays usable
  // after a refusal.
  Lines log = Run({"choose C:\\备份库", "click Vostal_OK", "click 7", "click plasterData_OK",
                   "click 7", "close"});
  EXPECT_EQ(log, (Lines{kShow, kBackupQuestion, "end \"System\" 7", kRestoreQuestion,
                        "end \"System\" 7", "exit 0"}));
  // The stamped folder must not appear before the user has agreed.
  EXPECT_TRUE(Stamped("C:\\备份库").empty());
  EXPECT_EQ(TestMachine::ReadHostFile(BackEnd()), backEnd_);
}

TEST_F(VostalTest, ADriveRootTakesTheStampAfterItsBackslash) {
  // The root already ends with a backslash and the stamp begins with one; the folder still has to
  // turn up directly below C:\.
  const std::string name = Backup("C:\\");
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(TestMachine::ReadHostFile(Host("C:\\" + name + "\\DB.WMX")), backEnd_);
}

TEST_F(VostalTest, FailuresShowTheErrorAndLeaveTheBackEndWhole) {
  struct Case {
    const char* what;
    std::string folder;
    const char* button;
    std::string message;
  };
  fsys::create_directories(Host("C:\\空"));
  fsys::create_directories(Host("C:\\管道"));
  // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
  // the run here.
  ASSERT_EQ(::mkfifo(Host("C:\\管道\\DB.WMX").c_str(), 0644), 0);
  for (const Case& c : {
           Case{"a folder without DB.WMX", "C:\\空", "plasterData_OK",
                Message("文件未找到: C:\\空\\DB.WMX")},
           // Not a file: nothing waits for a writer.
           Case{"a pipe named DB.WMX", "C:\\管道", "plasterData_OK",
                Message("拒绝访问: C:\\管道\\DB.WMX")},
           // The chosen folder is the back end's own: a copy onto itself must not truncate it.
           Case{"the DB folder itself", App("DB"), "plasterData_OK",
                Message("文件正被另一个程序使用: " + App("DB\\DB.WMX"))},
       }) {
    const Lines log = Run(
        {"choose " + c.folder, std::string("click ") + c.button, "click 6", "click 1", "close"});
    // The error box takes the place of the completion message, and the program still closes
    // normally with exit code 0.
    EXPECT_EQ(log, (Lines{kShow, kRestoreQuestion, "end \"System\" 6", c.message,
                          "end \"System\" 1", "exit 0"}))
        << c.what;
    EXPECT_EQ(TestMachine::ReadHostFile(BackEnd()), backEnd_) << c.what;
    EXPECT_EQ(DbFolder(), std::set<std::string>{"DB.WMX"}) << c.what;
  }
}

TEST_F(VostalTest, AMissingBackEndIsAnErrorAndTheStampedFolderStays) {
  fsys::remove(BackEnd());
  Lines log = Run({"choose C:\\备份库", "click Vostal_OK", "click 6", "click 1", "close"});
  EXPECT_EQ(log,
            (Lines{kShow, kBackupQuestion, "end \"System\" 6",
                   Message("文件未找到: " + App("DB\\DB.WMX")), "end \"System\" 1", "exit 0"}));
  auto names = Stamped("C:\\备份库");
  ASSERT_EQ(names.size(), 1u);
  // The stamped folder is made before the back end is found missing, so it remains, with nothing
  // in it.
  EXPECT_TRUE(fsys::is_empty(Host("C:\\备份库\\" + names[0])));
}

TEST_F(VostalTest, ABackEndHeldByAnotherProgramIsAnError) {
  // Held for itself: not even read.
  const int fd = ::open(BackEnd().c_str(), O_RDONLY | O_CLOEXEC);
  // The exclusive lock plays a program that shares nothing. It belongs to this descriptor, so the
  // tested program's own open of the file conflicts with it.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  Lines log = Run({"choose C:\\备份库", "click Vostal_OK", "click 6", "click 1", "close"});
  // Index 3 is the box after the answer: the window, the question and the Yes come first.
  EXPECT_EQ(log.at(3), Message("文件正被另一个程序使用: " + App("DB\\DB.WMX")));
  // Open in another program: a restore does not replace it under that program.
  ::flock(fd, LOCK_SH);
  // The failed backup above left its empty stamped folder; it gets a DB.WMX here and serves as the
  // restore's source.
  const std::string name = Stamped("C:\\备份库").at(0);
  TestMachine::WriteHostFile(Host("C:\\备份库\\" + name + "\\DB.WMX"), "other");
  log = Run({"choose C:\\备份库\\" + name, "click plasterData_OK", "click 6", "click 1", "close"});
  EXPECT_EQ(log.at(3), Message("文件正被另一个程序使用: " + App("DB\\DB.WMX")));
  ::close(fd);
  EXPECT_EQ(TestMachine::ReadHostFile(BackEnd()), backEnd_);
  EXPECT_EQ(DbFolder(), std::set<std::string>{"DB.WMX"});
}

TEST_F(VostalTest, AFullDiskLeavesNoHalfCopy) {
  // Written before the limit applies, since its 200,000 bytes would exceed it.
  TestMachine::WriteHostFile(Host("C:\\备份库\\数据\\DB.WMX"), Pattern(200'000, 'z'));
  Lines backup, restore;
  {
    // Both sources, 300,000 and 200,000 bytes, are larger than 65,536, so neither copy can be
    // completed. The block ends the limit before the checks.
    FileSizeLimit limit(64 * 1024);
    backup = Run({"choose C:\\备份库", "click Vostal_OK", "click 6", "click 1", "close"});
    restore =
        Run({"choose C:\\备份库\\数据", "click plasterData_OK", "click 6", "click 1", "close"});
  }
  const std::string name = Stamped("C:\\备份库").at(0);
  EXPECT_EQ(backup.at(3), Message("磁盘已满: C:\\备份库\\" + name + "\\DB.WMX"));
  // Whole or absent: no truncated DB.WMX that a later restore would take as good.
  EXPECT_TRUE(fsys::is_empty(Host("C:\\备份库\\" + name)));
  // The error names the back end itself, not a temporary file.
  EXPECT_EQ(restore.at(3), Message("磁盘已满: " + App("DB\\DB.WMX")));
  EXPECT_EQ(TestMachine::ReadHostFile(BackEnd()), backEnd_);
  EXPECT_EQ(DbFolder(), std::set<std::string>{"DB.WMX"});
}

TEST_F(VostalTest, ASecondInstanceEndsBeforeAnyWindow) {
  // The test process plays the first instance by holding the lock under the program's name. The
  // log then lacks the "show" line, which is how the missing window is seen.
  ASSERT_TRUE(fs::HoldInstanceLock("Vostal"));
  EXPECT_EQ(Run({"close"}), Lines{"exit 0"});
  EXPECT_EQ(last_.result.exitCode, 0);
}

TEST_F(VostalTest, TheLockGoesWithAFirstInstanceThatDies) {
  const pid_t child = fork();
  if (child == 0) {
    // SIGKILL cannot be caught, so no cleanup code runs and the lock can go only with the process.
    // If the lock was not obtained, _exit ends the child without running the test program's exit
    // handlers.
    if (fs::HoldInstanceLock("Vostal")) ::kill(::getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells the two endings apart: a child that failed to get the lock exits with 1 and is not
  // signaled, which would leave nothing to test.
  ASSERT_TRUE(WIFSIGNALED(status));
  // The "show" line proves that this run got past the instance check.
  EXPECT_EQ(Run({"close"}), (Lines{kShow, "exit 0"}));
}

}  // namespace
}  // namespace lorvane::test
