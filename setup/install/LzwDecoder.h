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
  // Output is handed on in blocks of this size; the last kHistorySize bytes stay behind, since
  // most strings can be copied from where they were output before.
  static constexpr std::size_t kOutputBlockSize = 192 * 1024;
  static constexpr std::size_t kHistorySize = 64 * 1024;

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
  // The decoding loop; the hot state lives in its locals, the members hold it across calls.
  void Run(BitReader& bits);
  // Reads chunks until a code is sure to fit or the input is used up.
  void Refill(BitReader& bits);
  // Calls the hook for every multiple reached and, once a block is full, passes the new output
  // on and moves the history to the front, shifting the slots' sources (those of slots below
  // next) with it. The fill afterwards, kDrainFailed when the write failed.
  std::size_t Drain(std::size_t fill, unsigned next);
  static constexpr std::size_t kDrainFailed = ~std::size_t{0};
  // The fill at which Drain must next run: a full block or the next hook.
  std::size_t DrainLimit() const;
  bool WriteOut(std::size_t fill);

  // Slots 258 and up are filled in order, so exactly those below next_ hold strings; a slot
  // is emptied by moving next_ below it. A slot holds a string of some length: the string of
  // slot prefix_[s] followed by last_[s]. slots_[s] packs what emitting it needs (see the
  // Slot functions in the source): the length, the first byte, and where the same bytes can be
  // copied from in memory_ (the byte itself for a single-byte string, else the string's latest
  // occurrence in the output while that is still buffered, or none). A string is at most one
  // byte longer than an earlier one, so none exceeds 4096 - 256 bytes.
  std::array<std::uint64_t, kSlots> slots_{};
  std::array<std::uint16_t, kSlots> prefix_{};
  std::array<std::uint8_t, kSlots> last_{};
  unsigned next_ = kFirstFreeCode;

  std::array<std::uint8_t, kChunkSize> chunk_{};
  // The 256 single bytes, then the output: history, the block being filled, room for a string.
  std::vector<std::uint8_t> memory_;
  std::uint64_t base_ = 0;     // output position of the output's first byte in memory_
  std::size_t written_ = 0;    // memory_ before this index has been handed to write
  std::uint64_t outputCount_ = 0;
  std::uint64_t remainingInput_ = 0;
  std::uint64_t consumedInput_ = 0;
  LzwStop stop_ = LzwStop::EndCode;

  const ReadChunk* read_ = nullptr;
  const WriteBytes* write_ = nullptr;
  const ProgressHook* hook_ = nullptr;
  std::uint64_t hookStep_ = 0;
  std::uint64_t nextHookAt_ = 0;  // 0: no hook
};

// Decodes a whole coded buffer into output (appended); returns why decoding stopped.
LzwStop DecodeLzw(std::span<const std::uint8_t> coded, std::vector<std::uint8_t>& output);

}  // namespace lorvane::setup
