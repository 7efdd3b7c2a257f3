#pragma once
// A ByteSource over an open file, read in large blocks so that small reads cost no system call.
#include <vector>

#include "platform/fs/Files.h"
#include "setup/install/ByteSource.h"

namespace lorvane::setup {

class FileByteSource final : public ByteSource {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // Reads file from its current position; the file must outlive the source.
  explicit FileByteSource(fs::File& file);

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  bool Skip(std::uint64_t count) override;

 private:
  bool FillBlock();

  fs::File& file_;
  std::vector<std::uint8_t> block_;
  std::size_t blockStart_ = 0;  // first unread byte of the block
  std::size_t blockEnd_ = 0;
  bool ended_ = false;
};

}  // namespace lorvane::setup
