/*
 * Gives a test a machine folder of its own by pointing LORVANE_MACHINE into a fresh temporary
 * directory and resetting the current machine, then undoes both on destruction. The variable
 * belongs to the whole process, so machines must be nested, not interleaved: each puts back the
 * value it found.
 */
#include "tests/support/TestMachine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text/Gbk.h"

namespace lorvane::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lorvane-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the writable buffer, which holds the real
  // folder name afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Read-only files and folders must not keep a test's leftovers alive.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // This runs before increment descends, so a folder without read permission can still be
    // entered. nofollow keeps a link's target outside the folder unchanged.
    std::filesystem::permissions(
        it->path(), std::filesystem::perms::owner_all,
        std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

TestMachine::TestMachine() {
  if (const char* prev = getenv("LORVANE_MACHINE")) {
    // Copied at once, since the setenv below may invalidate the pointer from getenv.
    previous_ = prev;
    hadPrevious_ = true;
  }
  setenv("LORVANE_MACHINE", (dir_.Path() / "machine").c_str(), 1);
  fs::Machine::ResetCurrent();
}

TestMachine::~TestMachine() {
  // The variable is restored while the folder still exists: dir_ is destroyed only after this
  // body.
  if (hadPrevious_)
    setenv("LORVANE_MACHINE", previous_.c_str(), 1);
  else
    unsetenv("LORVANE_MACHINE");
  fs::Machine::ResetCurrent();
}

std::filesystem::path TestMachine::Host(std::string_view winPathUtf8) {
  auto host = Get().HostPath(text::Utf8ToGbk(winPathUtf8));
  EXPECT_TRUE(host.has_value()) << "no host path for " << winPathUtf8;
  // EXPECT_TRUE does not stop the test, so an unmapped path goes on as an empty one.
  return host.value_or(std::filesystem::path{});
}

void TestMachine::WriteHostFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TestMachine::ReadHostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void TestMachine::CopyHostFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace lorvane::test
