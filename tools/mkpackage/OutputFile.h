#pragma once
// The package being written: a temporary file beside the target that becomes the target only
// when Commit succeeds, so a failed build never leaves a half-written package behind.
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace lorvane::mkpackage {

class OutputFile {
 public:
  // Throws std::runtime_error when the file cannot be created.
  explicit OutputFile(std::filesystem::path target);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ofstream& Stream() { return out_; }
  std::int64_t Position();
  // Closes the file and moves it to the target; throws on failure.
  void Commit();

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  std::ofstream out_;
  bool committed_ = false;
};

}  // namespace lorvane::mkpackage
