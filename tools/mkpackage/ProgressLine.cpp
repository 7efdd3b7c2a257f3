/*
 * Draws a percentage over itself on standard error, deciding once, at construction, whether to
 * show anything.
 */
#include "tools/mkpackage/ProgressLine.h"

#include <unistd.h>

#include <cstdio>

namespace lorvane::mkpackage {

ProgressLine::ProgressLine(std::string label, std::uint64_t total)
    : label_(std::move(label)),
      total_(total),
      shown_(total > kMinimumSize && isatty(STDERR_FILENO) == 1) {}

ProgressLine::~ProgressLine() {
  // Ends the line only if something was drawn on it.
  if (shown_ && lastPercent_ >= 0) std::fputc('\n', stderr);
}

void ProgressLine::Update(std::uint64_t done) {
  if (!shown_ || total_ == 0) return;
  const int percent = static_cast<int>(done * 100 / total_);
  // Redraws only when the whole percentage changes: 5000000 of 8000000 bytes gives 62, and further
  // calls print nothing until 63.
  if (percent == lastPercent_) return;
  lastPercent_ = percent;
  std::fprintf(stderr, "\rcompressing %s %3d%%", label_.c_str(), percent);
  std::fflush(stderr);
}

}  // namespace lorvane::mkpackage
