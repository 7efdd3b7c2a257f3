/*
 * Moves the bits gathered by Put into a fixed block and the block to the sink. After a sink
 * failure the sink is not called again, though written_ goes on counting.
 */
#include "tools/mkpackage/lzw/CodeWriter.h"

#include <utility>

namespace lorvane::mkpackage {

CodeWriter::CodeWriter(Sink sink) : sink_(std::move(sink)), block_(kBlockSize) {}

void CodeWriter::FlushBlock() {
  if (fill_ == 0) return;
  if (!failed_ && !sink_(std::span<const std::uint8_t>(block_.data(), fill_))) failed_ = true;
  written_ += fill_;
  fill_ = 0;
}

// Moves every whole pending byte into the block.
void CodeWriter::Drain() {
  // Put adds at most 16 bits to at most 31 waiting ones, so 47 bits, or five whole bytes, are the
  // most to store, and eight free places are enough.
  if (block_.size() - fill_ < 8) FlushBlock();
  while (pending_ >= 8) {
    pending_ -= 8;
    block_[fill_++] = static_cast<std::uint8_t>(bits_ >> pending_);
  }
  bits_ &= (std::uint64_t{1} << pending_) - 1;
}

bool CodeWriter::Finish() {
  // With 12 bits waiting, four zero bits are added and two whole bytes go out.
  if (pending_ % 8 != 0) {
    const unsigned pad = 8 - pending_ % 8;
    bits_ <<= pad;
    pending_ += pad;
  }
  Drain();
  FlushBlock();
  return !failed_;
}

}  // namespace lorvane::mkpackage
