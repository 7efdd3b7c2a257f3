#pragma once
// A progress line on standard error while a large input is compressed: the file name and a
// percentage, rewritten in place with a carriage return. Shown only for inputs above
// kMinimumSize and only when standard error is a terminal, so scripts and tests stay quiet.
#include <cstdint>
#include <string>

namespace lorvane::mkpackage {

class ProgressLine {
 public:
  static constexpr std::uint64_t kMinimumSize = 4 * 1024 * 1024;

  ProgressLine(std::string label, std::uint64_t total);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Update(std::uint64_t done);

 private:
  std::string label_;
  std::uint64_t total_;
  bool shown_;
  int lastPercent_ = -1;
};

}  // namespace lorvane::mkpackage
