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
  // most strings can be copied from where they were output before. The larger the block, the
  // less often the history is moved.
  static constexpr std::size_t kOutputBlockSize = 448 * 1024;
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
  // Where decoding stands: the bit position, the output fill, the dictionary's growth and the
  // previous string. The code loop works on a copy in locals and hands it back when it pauses.
  struct Cursor {
    std::size_t pos = 0;       // bit position in the bit reader
    std::size_t lowWater = 0;  // codes below this bit position need no refill check
    std::size_t filled = 0;    // filled bits of the bit reader
    std::size_t fill = 0;      // output bytes in memory_
    std::size_t limit = 0;     // fill from which the output must be drained
    std::size_t width = 9;
    unsigned codeShift = 32 - 9;  // turns a 32-bit window into a code of the width
    unsigned next = kFirstFreeCode;
    unsigned widthStep = 0;     // next free code at which the width grows
    std::uint64_t pending = 0;  // the previous string as a pending slot (see LzwSlot.h)

    void SetWidth(std::size_t w) {
      width = w;
      codeShift = static_cast<unsigned>(32 - w);
    }
  };
  // Why the code loop paused.
  enum class Pause { NeedBits, Drain, Clear, Stop };

  // Decodes codes until the bits run low, the output must be drained, a clear code comes or
  // decoding stops. It calls nothing, so that its state stays in registers.
  Pause DecodeCodes(Cursor& cursor);
  // After a clear: a fresh dictionary and the code that follows. False when decoding stops.
  bool Restart(Cursor& c, const std::uint8_t* data);
  // The first code, before there is a previous string. False when decoding stops.
  bool Begin(Cursor& c, BitReader& bits);
  // Refills the bit reader when fewer than 5 bytes are left and sets the cursor's bounds;
  // false when not even one code is left.
  bool MoreBits(Cursor& c, BitReader& bits);
  // The decoding loop around DecodeCodes.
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
  // its prefix slot followed by its last byte. slots_[s] packs that with what emitting it
  // needs (see LzwSlot.h): where the same bytes can be copied from in
  // memory_ (the string's latest occurrence in the output while that is still buffered, or
  // none) and whether the string is known to be one byte repeated. A string is at most one
  // byte longer than an earlier one, so none exceeds 4096 - 256 bytes. The extra slot takes
  // the string that a stream defining one slot too many makes before decoding stops.
  std::array<std::uint64_t, kSlots + 1> slots_{};
  unsigned next_ = kFirstFreeCode;

  std::array<std::uint8_t, kChunkSize> chunk_{};
  const std::uint8_t* bitData_ = nullptr;  // the bit reader's bytes while decoding
  // The output: history, the block being filled, room for what may come before the next
  // drain check.
  std::vector<std::uint8_t> memory_;
  std::uint64_t base_ = 0;   // output position of memory_'s first byte
  std::size_t written_ = 0;  // memory_ before this index has been handed to write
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
