/*
 * Polls every 20 ms for output of a program running alongside the test, against a steady-clock
 * deadline that changes to the system time do not move.
 */
#include "tests/support/WaitForFile.h"

#include <sstream>
#include <thread>

#include "tests/support/TestMachine.h"

namespace lorvane::test {

bool WaitForFile(const std::filesystem::path& path, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  // Existence is tested before the deadline, so a file already there succeeds even with a zero
  // timeout.
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

std::vector<std::string> WaitForLines(const std::filesystem::path& path, std::size_t count,
                                      std::chrono::milliseconds timeout) {
  std::vector<std::string> lines;
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (lines.size() < count && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!std::filesystem::exists(path)) continue;
    // Each round reads the whole file afresh, so earlier lines are dropped rather than counted
    // twice. getline also yields a last line without a line end.
    lines.clear();
    std::istringstream in(TestMachine::ReadHostFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

}  // namespace lorvane::test
