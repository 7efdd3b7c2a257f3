#pragma once
// A ByteSource over a range of an open file from a given offset, read in large blocks at
// absolute positions so that small reads cost no system call and the file's own position does
// not matter: one open package serves every entry.
#include <cstdint>
#include <vector>

#include "platform/fs/Files.h"
#include "setup/install/ByteSource.h"

namespace lorvane::setup {

class FileByteSource final : public ByteSource {
 public:
  static constexpr std::size_t kBlockSize = 64 * 1024;

  // Reads file from offset; the file must outlive the source. expectedLength, the length the
  // caller expects to read, sizes the first block (reading goes on beyond it when asked).
  FileByteSource(fs::File& file, std::int64_t offset, std::int64_t expectedLength);

  std::size_t Read(std::span<std::uint8_t> buffer) override;
  bool Skip(std::uint64_t count) override;

 private:
  bool FillBlock();

  fs::File& file_;
  std::int64_t next_;  // file offset of the byte after the block
  std::vector<std::uint8_t> block_;
  std::size_t blockStart_ = 0;  // first unread byte of the block
  std::size_t blockEnd_ = 0;
  bool ended_ = false;
};

}  // namespace lorvane::setup
