#pragma once
// Programs that the install starts without waiting leave a file behind; tests wait for it.
#include <chrono>
#include <filesystem>
#include <thread>

namespace lorvane::test {

// True once path exists, false after 30 s without it.
inline bool WaitForFile(const std::filesystem::path& path) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace lorvane::test
