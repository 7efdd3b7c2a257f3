#pragma once
// Decoder of TIFF-style LZW data: 9- to 12-bit codes (13 bits once the dictionary reaches its
// last slot), most significant bit first, 256 clear, 257 end, the width growing one code early.
// Input arrives through a chunk callback and output leaves through a byte-span callback, so the
// decoder knows nothing of files and needs the same memory for any stream.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "setup/install/BitReader.h"

namespace lorvane::setup {

// Why decoding stopped.
enum class LzwStop {
  EndCode,         // the end code was read
  InputEnded,      // the data ended without an end code
  BadCode,         // a code that is neither clear, end, a filled slot nor the slot being defined
  DictionaryFull,  // a new string would need a slot beyond 4095
  WriteFailed,     // the output callback refused bytes
};

class LzwDecoder {
 public:
  static constexpr std::size_t kChunkSize = 1024;
  static constexpr std::size_t kBitCapacity = kChunkSize * 8 + 160;
  static constexpr unsigned kClearCode = 256;
  static constexpr unsigned kEndCode = 257;
  static constexpr unsigned kFirstFreeCode = 258;
  static constexpr unsigned kSlots = 4096;
  static constexpr std::size_t kMaxStringLength = 4000;
  static constexpr std::size_t kOutputBufferSize = 64 * 1024;

  // Fills the span (at most kChunkSize bytes) and returns how many bytes it got; 0 ends input.
  using ReadChunk = std::function<std::size_t(std::span<std::uint8_t>)>;
  // Takes decoded bytes; false stops decoding.
  using WriteBytes = std::function<bool(std::span<const std::uint8_t>)>;
  // Called with the output count each time it reaches a multiple of the hook step.
  using ProgressHook = std::function<void(std::uint64_t outputCount)>;

  LzwDecoder();

  // Empties the dictionary: slots 0 to 255 hold their own byte, next free code 258.
  void Reset();

  // Decodes inputLength bytes of coded data read in chunks of kChunkSize. Returns whether
  // exactly inputLength bytes were consumed. Output is buffered and handed to write in spans;
  // everything decoded has been written when this returns.
  bool Decode(std::uint64_t inputLength, const ReadChunk& read, const WriteBytes& write,
              const ProgressHook& hook = {}, std::uint64_t hookStep = 0);

  std::uint64_t OutputCount() const { return outputCount_; }
  LzwStop StopReason() const { return stop_; }

 private:
  static constexpr int kNoCode = -1;

  // The width of the next code, from the next free code.
  unsigned CodeWidth() const;
  bool Refill(BitReader& bits);
  bool Step(int code, BitReader& bits);
  bool Restart(BitReader& bits);
  bool AddString(int prefix, std::uint8_t lastByte);
  bool Emit(int code);
  bool FlushOutput();
  void ReportProgress();
  bool Stop(LzwStop reason);

  // Slot s holds a string of length_[s] bytes (0: empty) made of the string of prefix_[s]
  // followed by last_[s]; first_[s] is its first byte.
  std::array<std::uint16_t, kSlots> prefix_{};
  std::array<std::uint16_t, kSlots> length_{};
  std::array<std::uint8_t, kSlots> last_{};
  std::array<std::uint8_t, kSlots> first_{};
  unsigned next_ = kFirstFreeCode;
  int prev_ = kNoCode;

  std::array<std::uint8_t, kChunkSize> chunk_{};
  std::vector<std::uint8_t> output_;
  std::size_t outputFill_ = 0;
  std::uint64_t outputCount_ = 0;
  std::uint64_t remainingInput_ = 0;
  std::uint64_t consumedInput_ = 0;
  LzwStop stop_ = LzwStop::EndCode;

  const ReadChunk* read_ = nullptr;
  const WriteBytes* write_ = nullptr;
  const ProgressHook* hook_ = nullptr;
  std::uint64_t hookStep_ = 0;
  std::uint64_t nextHookAt_ = 0;
};

// Decodes a whole coded buffer into output (appended); returns why decoding stopped.
LzwStop DecodeLzw(std::span<const std::uint8_t> coded, std::vector<std::uint8_t>& output);

}  // namespace lorvane::setup
