#include "tools/mkpackage/OutputFile.h"

#include <unistd.h>

#include <stdexcept>

namespace lorvane::mkpackage {

OutputFile::OutputFile(std::filesystem::path target)
    : target_(std::move(target)),
      temp_(target_.string() + ".part" + std::to_string(getpid())),
      out_(temp_, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot create " + temp_.string());
}

OutputFile::~OutputFile() {
  if (committed_) return;
  out_.close();
  std::error_code ignored;
  std::filesystem::remove(temp_, ignored);
}

std::int64_t OutputFile::Position() { return static_cast<std::int64_t>(out_.tellp()); }

void OutputFile::Commit() {
  out_.close();
  if (!out_) throw std::runtime_error("cannot write " + temp_.string());
  std::error_code error;
  std::filesystem::rename(temp_, target_, error);
  if (error) throw std::runtime_error("cannot create " + target_.string() + ": " + error.message());
  committed_ = true;
}

}  // namespace lorvane::mkpackage
