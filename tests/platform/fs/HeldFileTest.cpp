#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "platform/fs/Files.h"
#include "platform/fs/PlacedFile.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

extern char** environ;

namespace lorvane::fs {
namespace {

using test::TestMachine;

// A child process that takes a hold (the function returns whether it could) and keeps it until
// the object is destroyed.
class HolderProcess {
 public:
  explicit HolderProcess(const std::function<bool()>& hold) {
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(release[1]);
      const char ok = hold() ? 'y' : 'n';
      (void)!write(ready[1], &ok, 1);
      char byte;
      (void)!read(release[0], &byte, 1);  // until the parent closes its end
      _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char ok = 0;
    holds_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
    close(ready[0]);
  }
  ~HolderProcess() {
    if (release_ >= 0) close(release_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool Holds() const { return holds_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holds_ = false;
};

class HeldFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    File file;
    ASSERT_TRUE(file.Open(path_, File::Mode::Write));
    ASSERT_TRUE(file.Write("in use"));
  }
  TestMachine tm_;
  const std::string path_ = "C:\\held.txt";
};

TEST_F(HeldFileTest, OpenFileOfThisProcessCannotBeDeleted) {
  for (auto mode : {File::Mode::Read, File::Mode::ReadWrite, File::Mode::Append}) {
    File file;
    ASSERT_TRUE(file.Open(path_, mode));
    EXPECT_FALSE(DeleteFile(path_));
    EXPECT_EQ(LastError(), kErrorSharingViolation);
    File moved = std::move(file);  // the hold moves with the file
    EXPECT_FALSE(DeleteFile(path_));
  }
  File a, b;
  ASSERT_TRUE(a.Open(path_, File::Mode::Read));
  ASSERT_TRUE(b.Open(path_, File::Mode::Read));  // shared with every other reader
  a.Close();
  EXPECT_FALSE(DeleteFile(path_));
  b.Close();
  EXPECT_TRUE(DeleteFile(path_));
}

TEST_F(HeldFileTest, FileHeldByAnotherProcessCannotBeDeleted) {
  {
    File file;
    HolderProcess holder([&] { return file.Open(path_, File::Mode::Read); });
    ASSERT_TRUE(holder.Holds());
    EXPECT_FALSE(DeleteFile(path_));
    EXPECT_TRUE(Exists(path_));
  }
  EXPECT_TRUE(DeleteFile(path_));
}

// A placed file whose target was missing when it was looked up meets a file that has come
// since as a replacement does: held, it stays and the placement fails; free, it is replaced.
TEST_F(HeldFileTest, ATargetThatComesDuringAPlacementGetsTheReplacementChecks) {
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "free");
    const std::string target = "C:\\placed.txt";
    PlacedFile placed;
    ASSERT_TRUE(placed.Open(target));
    ASSERT_TRUE(placed.Write("new", 3));
    File came;
    ASSERT_TRUE(came.Open(target, File::Mode::Write));
    ASSERT_TRUE(came.Write("came"));
    if (!held) came.Close();
    EXPECT_EQ(placed.Commit(), !held);
    if (held) {
      EXPECT_EQ(LastError(), kErrorSharingViolation);
    }
    came.Close();
    EXPECT_EQ(TestMachine::ReadHostFile(*tm_.Get().HostPath(target)), held ? "came" : "new");
    for (const auto& entry : std::filesystem::directory_iterator(*tm_.Get().HostPath("C:\\")))
      EXPECT_NE(entry.path().filename().string().rfind(".placed.txt.", 0), 0u)
          << "a temporary left";
    ASSERT_TRUE(DeleteFile(target));
  }
}

// A program outside the layer that locks a file for itself: the layer refuses the file, as
// Windows refuses one opened without sharing, instead of waiting for it, and a refused write
// leaves its bytes.
TEST_F(HeldFileTest, FileLockedByAnotherProgramIsRefusedNotWaitedOn) {
  const auto host = tm_.Get().HostPath(path_);
  {
    HolderProcess holder([&] {
      const int fd = ::open(host->c_str(), O_RDONLY);
      return fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    });
    ASSERT_TRUE(holder.Holds());
    for (auto mode : {File::Mode::Read, File::Mode::Write}) {
      File file;
      EXPECT_FALSE(file.Open(path_, mode));
      EXPECT_EQ(LastError(), kErrorSharingViolation);
    }
    EXPECT_EQ(std::filesystem::file_size(*host), 6u);  // "in use"
  }
  File file;
  EXPECT_TRUE(file.Open(path_, File::Mode::Read));
}

// A running program of the layer holds its executable, as Windows holds a running image.
TEST_F(HeldFileTest, RunningProgramCannotBeDeleted) {
  const std::string program = text::Utf8ToGbk("C:\\Program Files\\運\\held.exe");
  ASSERT_TRUE(CreateFolder(text::Utf8ToGbk("C:\\Program Files\\運")));
  ASSERT_TRUE(CopyFile("Z:" + text::Utf8ToGbk(HELD_PROGRAM), program, true));
  const auto host = tm_.Get().HostPath(program);
  std::filesystem::permissions(*host, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);

  int in[2], out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  std::string arg0 = host->string();
  char* argv[] = {arg0.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, host->c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);

  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  EXPECT_EQ(line, text::GbkToUtf8(program));  // ModuleFileName: its own Windows path
  EXPECT_FALSE(DeleteFile(program));
  EXPECT_EQ(LastError(), kErrorSharingViolation);
  close(in[1]);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(DeleteFile(program));
}

}  // namespace
}  // namespace lorvane::fs
