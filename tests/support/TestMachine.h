#pragma once
// A machine of its own for one test: a temporary folder named by LORVANE_MACHINE for this
// process and the programs it starts, removed again at the end of the test.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/fs/Machine.h"

namespace lorvane::test {

// A temporary host folder, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestMachine {
 public:
  TestMachine();
  ~TestMachine();
  TestMachine(const TestMachine&) = delete;
  TestMachine& operator=(const TestMachine&) = delete;

  fs::Machine& Get() { return fs::Machine::Current(); }
  const std::filesystem::path& Root() const { return dir_.Path(); }
  // Host path of a Windows path written in UTF-8; fails the test when it does not map.
  std::filesystem::path Host(std::string_view winPathUtf8);
  // Writes a host file (creating its folders) with the given bytes.
  static void WriteHostFile(const std::filesystem::path& path, std::string_view bytes);
  static std::string ReadHostFile(const std::filesystem::path& path);
  // Copies a host file over to (creating its folders, replacing a file there).
  static void CopyHostFile(const std::filesystem::path& from, const std::filesystem::path& to);

 private:
  TempDir dir_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace lorvane::test
