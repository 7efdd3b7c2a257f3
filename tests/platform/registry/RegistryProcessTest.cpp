// Several processes on one registry file: concurrent writers, a lock held by another process,
// and a writer killed while it saves.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/fs/FileLock.h"
#include "platform/registry/Registry.h"
#include "tests/support/TestMachine.h"

namespace lorvane::registry {
namespace {

using namespace std::chrono_literals;
using fs::FileLock;
using test::TestMachine;

const std::string kKey = "Software\\Shared";

// Runs body in a child process, which exits with 0 when body returns true.
pid_t Spawn(const std::function<bool()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body() ? 0 : 1);
  return pid;
}

int WaitExit(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::filesystem::path LockFileOf(const Registry& reg) {
  std::filesystem::path lock = reg.File();
  lock += ".lock";
  return lock;
}

// A pipe on which a child tells the parent that it holds the lock.
class Signal {
 public:
  Signal() { EXPECT_EQ(pipe(fds_), 0); }
  ~Signal() {
    close(fds_[0]);
    close(fds_[1]);
  }
  void Send() { EXPECT_EQ(write(fds_[1], "x", 1), 1); }
  // False when nothing came within 10 s (the child failed before it could send).
  bool Wait() {
    pollfd p{fds_[0], POLLIN, 0};
    char c = 0;
    return poll(&p, 1, 10000) == 1 && read(fds_[0], &c, 1) == 1;
  }

 private:
  int fds_[2] = {-1, -1};
};

// A child process that holds the registry's lock in the given mode until Release (or the end
// of the object).
class LockHolder {
 public:
  LockHolder(const Registry& reg, FileLock::Mode mode) {
    Signal locked;
    pid_ = Spawn([&] {
      auto lock = FileLock::Acquire(LockFileOf(reg), mode, 1s);
      if (!lock) return false;
      locked.Send();
      pause();  // until killed
      return true;
    });
    holding_ = locked.Wait();
  }
  ~LockHolder() { Release(); }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool Holding() const { return holding_; }
  void Release() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    WaitExit(pid_);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

class RegistryProcessTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(reg.CreateKey(Root::CurrentUser, kKey)); }

  TestMachine machine;
  Registry reg = Registry::Current();
};

TEST_F(RegistryProcessTest, ConcurrentWritersLoseNothing) {
  auto writer = [&](char prefix) {
    return Spawn([&, prefix] {
      Registry mine(reg.File());
      for (int i = 0; i < 200; ++i)
        if (!mine.SetString(Root::CurrentUser, kKey, prefix + std::to_string(i), std::to_string(i)))
          return false;
      return true;
    });
  };
  pid_t a = writer('a');
  pid_t b = writer('b');
  EXPECT_EQ(WaitExit(a), 0);
  EXPECT_EQ(WaitExit(b), 0);
  auto values = reg.EnumValues(Root::CurrentUser, kKey);
  ASSERT_TRUE(values);
  EXPECT_EQ(values->size(), 400u);
  for (char prefix : {'a', 'b'})
    for (int i = 0; i < 200; ++i)
      EXPECT_EQ(reg.QueryString(Root::CurrentUser, kKey, prefix + std::to_string(i)),
                std::to_string(i));
}

TEST_F(RegistryProcessTest, AWriterWaitsForAnotherProcessesLock) {
  const auto released = machine.Root() / "released";
  Signal locked;
  pid_t holder = Spawn([&] {
    auto lock = FileLock::Acquire(LockFileOf(reg), FileLock::Mode::Exclusive, 1s);
    if (!lock) return false;
    locked.Send();
    std::this_thread::sleep_for(300ms);
    TestMachine::WriteHostFile(released, "1");  // just before the lock goes
    return true;
  });
  ASSERT_TRUE(locked.Wait());
  EXPECT_TRUE(reg.SetString(Root::CurrentUser, kKey, "after", "1")) << reg.LastError();
  EXPECT_TRUE(std::filesystem::exists(released));
  EXPECT_EQ(WaitExit(holder), 0);
  EXPECT_EQ(reg.QueryString(Root::CurrentUser, kKey, "after"), "1");
}

TEST_F(RegistryProcessTest, ALockHeldTooLongFailsCleanly) {
  ASSERT_TRUE(reg.SetString(Root::CurrentUser, kKey, "old", "1"));
  const std::string before = TestMachine::ReadHostFile(reg.File());
  LockHolder holder(reg, FileLock::Mode::Exclusive);
  ASSERT_TRUE(holder.Holding()) << "the child did not get the lock";
  Registry impatient(reg.File(), 200ms);
  EXPECT_FALSE(impatient.SetString(Root::CurrentUser, kKey, "new", "1"));
  EXPECT_NE(impatient.LastError().find("locked by another process"), std::string::npos);
  EXPECT_FALSE(impatient.QueryString(Root::CurrentUser, kKey, "old"));  // readers wait too
  EXPECT_EQ(TestMachine::ReadHostFile(reg.File()), before);

  holder.Release();
  EXPECT_TRUE(impatient.SetString(Root::CurrentUser, kKey, "new", "1"));
}

TEST_F(RegistryProcessTest, SharedReadersDoNotBlockEachOther) {
  LockHolder reader(reg, FileLock::Mode::Shared);
  ASSERT_TRUE(reader.Holding()) << "the child did not get the lock";
  Registry impatient(reg.File(), 200ms);
  EXPECT_TRUE(impatient.OpenKey(Root::CurrentUser, kKey));
  EXPECT_FALSE(impatient.CreateKey(Root::CurrentUser, "Software\\Other"));
}

TEST_F(RegistryProcessTest, AWriterKilledWhileSavingLeavesAWholeFile) {
  int next = 0;  // values v0 .. v(next-1) are known to be written
  for (int round = 0; round < 15; ++round) {
    const int first = next;
    Signal started;
    pid_t writer = Spawn([&] {
      Registry mine(reg.File());
      started.Send();
      for (int i = first;; ++i)
        if (!mine.SetString(Root::CurrentUser, kKey, "v" + std::to_string(i),
                            std::string(i % 50, 'x')))
          return false;
    });
    ASSERT_TRUE(started.Wait());
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
    kill(writer, SIGKILL);
    EXPECT_EQ(WaitExit(writer), -1);

    // The file reads whole, holding an unbroken run of the values written so far.
    auto values = reg.EnumValues(Root::CurrentUser, kKey);
    ASSERT_TRUE(values) << reg.LastError();
    ASSERT_GE(static_cast<int>(values->size()), first);
    for (int i = 0; i < static_cast<int>(values->size()); ++i) {
      EXPECT_EQ((*values)[i].name, "v" + std::to_string(i));
      EXPECT_EQ((*values)[i].data, std::string(i % 50, 'x'));
    }
    next = static_cast<int>(values->size());
  }
  EXPECT_GT(next, 0);
  EXPECT_TRUE(reg.SetString(Root::CurrentUser, kKey, "afterwards", "1"));
}

}  // namespace
}  // namespace lorvane::registry
