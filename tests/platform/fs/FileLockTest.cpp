// Advisory locks between holders: each Acquire opens the lock file anew, so two in one process
// meet as two processes would.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/fs/FileLock.h"
#include "tests/support/TestMachine.h"

namespace lorvane::fs {
namespace {

using namespace std::chrono_literals;
using Mode = FileLock::Mode;

class FileLockTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Declared after dir, whose path it needs; the new folder has no lock file yet, so the first
  // Acquire must create it.
  std::filesystem::path lockFile = dir.Path() / "store.lock";
};

TEST_F(FileLockTest, SharedLocksGoTogetherAndKeepOutAnExclusiveOne) {
  struct Case {
    Mode held, wanted;
    bool granted;
  } cases[] = {
      {Mode::Shared, Mode::Shared, true},
      {Mode::Shared, Mode::Exclusive, false},
      {Mode::Exclusive, Mode::Shared, false},
      {Mode::Exclusive, Mode::Exclusive, false},
  };
  for (const auto& c : cases) {
    // Both locks are dropped at the end of the pass, so the next case starts from a free file.
    auto first = FileLock::Acquire(lockFile, c.held, FileLock::kNoWait);
    ASSERT_TRUE(first) << first.error().reason;
    const auto second = FileLock::Acquire(lockFile, c.wanted, FileLock::kNoWait);
    EXPECT_EQ(second.has_value(), c.granted);
    if (!second) {
      EXPECT_EQ(second.error().error, EWOULDBLOCK);
      EXPECT_EQ(second.error().reason, lockFile.string() + " is locked by another process");
    }
  }
}

TEST_F(FileLockTest, ATimedWaitGivesUpAndAWaitForeverGetsTheLockOnceReleased) {
  // Held in an optional so that the release thread can let it go with reset() at a chosen moment.
  std::optional<FileLock> holder = *FileLock::Acquire(lockFile, Mode::Exclusive, FileLock::kNoWait);
  const auto start = std::chrono::steady_clock::now();
  const auto timed = FileLock::Acquire(lockFile, Mode::Exclusive, 100ms);
  EXPECT_FALSE(timed);
  // Only a lower bound is checked, since a busy host may return later.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);

  // The delay gives the main thread time to start waiting; the test passes as well if the release
  // comes first.
  std::thread release([&] {
    std::this_thread::sleep_for(100ms);
    holder.reset();
  });
  const auto waited = FileLock::Acquire(lockFile, Mode::Exclusive, FileLock::kWaitForever);
  release.join();
  EXPECT_TRUE(waited) << waited.error().reason;
}

TEST_F(FileLockTest, ALockOnADescriptorLastsUntilItCloses) {
  UniqueFd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  ASSERT_TRUE(FileLock::LockDescriptor(fd.Get(), Mode::Exclusive, FileLock::kNoWait));
  // The result of LockDescriptor is already gone here, yet the lock holds: it belongs to the
  // descriptor, and closing that below frees it.
  EXPECT_FALSE(FileLock::Acquire(lockFile, Mode::Shared, FileLock::kNoWait));
  fd.Reset();
  EXPECT_TRUE(FileLock::Acquire(lockFile, Mode::Shared, FileLock::kNoWait));
}

TEST_F(FileLockTest, ALockFileThatCannotBeOpenedIsNamed) {
  const auto missing = dir.Path() / "no folder" / "store.lock";
  const auto lock = FileLock::Acquire(missing, Mode::Shared, FileLock::kNoWait);
  ASSERT_FALSE(lock);
  EXPECT_EQ(lock.error().error, ENOENT);
  // rfind with position 0 tests for a prefix; the text after the colon is left open.
  EXPECT_EQ(lock.error().reason.rfind("cannot open lock file " + missing.string() + ": ", 0), 0u);
}

}  // namespace
}  // namespace lorvane::fs
