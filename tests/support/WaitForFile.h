#pragma once
// Programs that tests start without waiting leave files behind; tests wait for them.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace lorvane::test {

// True once path exists, false after timeout without it.
bool WaitForFile(const std::filesystem::path& path,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30));

// The lines of path once it holds at least count of them, else what it holds after timeout.
std::vector<std::string> WaitForLines(const std::filesystem::path& path, std::size_t count,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(30));

}  // namespace lorvane::test
