#pragma once
// Packs codes of up to 16 bits most significant bit first and hands the bytes to a sink in
// blocks, so the memory it needs does not depend on the amount written.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace lorvane::mkpackage {

class CodeWriter {
 public:
  using Sink = std::function<bool(std::span<const std::uint8_t>)>;
  static constexpr std::size_t kBlockSize = 64 * 1024;

  explicit CodeWriter(Sink sink);

  void Put(unsigned code, unsigned width) {
    bits_ = (bits_ << width) | code;
    pending_ += width;
    if (pending_ >= 32) Drain();
  }
  // Pads the last byte with zero bits and passes everything on; false when the sink failed.
  bool Finish();
  std::uint64_t BytesWritten() const { return written_; }
  bool Failed() const { return failed_; }

 private:
  void Drain();
  void FlushBlock();

  Sink sink_;
  std::vector<std::uint8_t> block_;
  std::size_t fill_ = 0;
  std::uint64_t bits_ = 0;  // the low pending_ bits are waiting to be written
  unsigned pending_ = 0;
  std::uint64_t written_ = 0;
  bool failed_ = false;
};

}  // namespace lorvane::mkpackage
