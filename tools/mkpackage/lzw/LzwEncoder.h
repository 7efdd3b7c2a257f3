#pragma once
// Encoder of TIFF-style LZW data, streaming: a clear code first, 9- to 12-bit codes most
// significant bit first, each width change one code early, a clear code before the dictionary
// would reach code 4094, and an end code. Its output decodes with any TIFF LZW reader.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/mkpackage/lzw/CodeWriter.h"

namespace lorvane::mkpackage {

class LzwEncoder {
 public:
  using Sink = CodeWriter::Sink;

  // sink receives the coded bytes in blocks; once it returns false the encoder stops writing.
  explicit LzwEncoder(Sink sink);

  // Encodes more input; false once the sink has failed.
  bool Write(std::span<const std::uint8_t> data);
  // Writes the last code and the end code and pads the last byte; false when the sink failed.
  // Nothing may be written afterwards.
  bool Finish();

  std::uint64_t BytesIn() const { return bytesIn_; }
  std::uint64_t BytesOut() const { return out_.BytesWritten(); }

 private:
  static constexpr unsigned kClearCode = 256;
  static constexpr unsigned kEndCode = 257;
  static constexpr unsigned kFirstFreeCode = 258;
  // The clear is written when the next free code would be 4094, so 4094 and 4095 stay unused
  // and a decoder's codes never grow past 12 bits.
  static constexpr unsigned kLastFreeCode = 4094;
  static constexpr unsigned kTableBits = 13;
  static constexpr std::uint32_t kEmptySlot = 0xFFFFFFFF;
  static constexpr int kNoString = -1;

  void Start();
  void ResetTable();
  // After a code has been written: the next free code advances and the width follows it.
  void AdvanceFreeCode();

  CodeWriter out_;
  // Open-addressing hash of (prefix code << 8 | byte) << 12 | code; kEmptySlot marks a free
  // slot. 8192 slots for at most 3836 strings keeps probes short.
  std::array<std::uint32_t, std::size_t{1} << kTableBits> table_{};
  unsigned next_ = kFirstFreeCode;
  unsigned width_ = 9;
  int current_ = kNoString;  // code of the longest string matched so far
  bool started_ = false;
  bool finished_ = false;
  std::uint64_t bytesIn_ = 0;
};

// Encodes a whole buffer.
std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> data);

}  // namespace lorvane::mkpackage
