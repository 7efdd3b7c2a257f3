#include "setup/install/LzwDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "setup/install/LzwSlot.h"

namespace lorvane::setup {

namespace slot = lzwslot;

namespace {

// Strings are copied in blocks of 16 bytes, at least two of them, so that the common short
// strings take no loop; runs are filled 64 bytes at a time. Either may write up to
// kOvershoot bytes past the string's end.
constexpr std::size_t kCopyBlock = 16;
constexpr std::size_t kFillBlock = 64;
constexpr std::size_t kOvershoot = kFillBlock;
// Single bytes are output without a look at the drain limit; the dictionary bounds how many
// can come in a row (every one fills a slot, and a clear is checked).
constexpr std::size_t kMaxBytesInARow = LzwDecoder::kSlots;
// Room kept free behind a full block: whatever may come before the next check fits.
constexpr std::size_t kOutputReserve = kMaxBytesInARow + LzwDecoder::kMaxStringLength + kOvershoot;
constexpr std::size_t kBlockEnd = LzwDecoder::kHistorySize + LzwDecoder::kOutputBlockSize;
static_assert(kBlockEnd + kOutputReserve < slot::kNoSource, "sources must fit their field");
static_assert(LzwDecoder::kSlots - 256 <= slot::kMaxLength, "lengths must fit their field");
// Fewer unread bits than this make the decoder read the next chunk (fewer than 5 bytes).
constexpr std::size_t kRefillBelowBits = 33;
// The width grows when next reaches this; the last step marks a slot beyond the dictionary.
constexpr unsigned kFirstWidthStep = 511;
constexpr unsigned kLastWidthStep = 4095;
constexpr unsigned kBeyondLastSlot = LzwDecoder::kSlots + 1;

// Copies one block; it is loaded before it is stored, so the two may overlap.
inline void CopyBlock(std::uint8_t* dst, const std::uint8_t* src) {
  std::array<std::uint8_t, kCopyBlock> block;
  std::memcpy(block.data(), src, kCopyBlock);
  std::memcpy(dst, block.data(), kCopyBlock);
}

// Copies a string of n bytes to dst from src, where src + n <= dst: a block that reaches
// into dst only reads bytes past the string.
inline void CopyString(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  CopyBlock(dst, src);
  CopyBlock(dst + kCopyBlock, src + kCopyBlock);
  for (std::size_t i = 2 * kCopyBlock; i < n; i += kCopyBlock) CopyBlock(dst + i, src + i);
}

// Fills n bytes at dst with byte.
inline void FillRun(std::uint8_t* dst, std::uint8_t byte, std::size_t n) {
  std::memset(dst, byte, kFillBlock);
  for (std::size_t i = kFillBlock; i < n; i += kFillBlock) std::memset(dst + i, byte, kFillBlock);
}

// The bit position from which a code read must first check for a refill.
constexpr std::size_t LowWater(std::size_t filledBits) {
  return filledBits >= kRefillBelowBits ? filledBits - (kRefillBelowBits - 1) : 0;
}

// Outputs the string of a code that starts the strings anew, a single byte or nothing for an
// empty slot, and makes it the previous string.
inline void PutStart(std::uint8_t* mem, std::size_t& fill, std::uint64_t& pending, unsigned code) {
  const bool isByte = code < 256;
  mem[fill] = static_cast<std::uint8_t>(code);
  pending = isByte ? slot::PendingAfterByte(code, fill) : slot::PendingAfterEmpty(code, fill);
  fill += isByte;
}

}  // namespace

LzwDecoder::LzwDecoder() : memory_(kBlockEnd + kOutputReserve) {
  for (unsigned b = 0; b < 256; ++b) slots_[b] = slot::Make(slot::kNoSource, 1, b);
}

void LzwDecoder::Reset() { next_ = kFirstFreeCode; }

void LzwDecoder::Refill(BitReader& bits) {
  while (bits.BytesLeft() < 5 && remainingInput_ != 0) {
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, remainingInput_));
    const std::size_t got = std::min(want, (*read_)(std::span(chunk_.data(), want)));
    if (got == 0) {
      remainingInput_ = 0;  // the source ended early: decode what is buffered
      return;
    }
    bits.Append(std::span<const std::uint8_t>(chunk_.data(), got));
    remainingInput_ -= got;
    consumedInput_ += got;
  }
}

std::size_t LzwDecoder::DrainLimit() const {
  std::size_t limit = kBlockEnd;
  if (nextHookAt_ != 0 && nextHookAt_ - base_ < limit)
    limit = static_cast<std::size_t>(nextHookAt_ - base_);
  return limit;
}

bool LzwDecoder::WriteOut(std::size_t fill) {
  if (fill == written_) return true;
  const bool ok =
      (*write_)(std::span<const std::uint8_t>(memory_.data() + written_, fill - written_));
  written_ = fill;
  if (!ok) stop_ = LzwStop::WriteFailed;
  return ok;
}

std::size_t LzwDecoder::Drain(std::size_t fill, unsigned next) {
  outputCount_ = base_ + fill;
  while (nextHookAt_ != 0 && outputCount_ >= nextHookAt_) {
    (*hook_)(nextHookAt_);
    nextHookAt_ += hookStep_;
  }
  if (fill < kBlockEnd) return fill;  // only a hook was due
  if (!WriteOut(fill)) return kDrainFailed;
  const std::size_t shift = fill - kHistorySize;
  std::memmove(memory_.data(), memory_.data() + shift, kHistorySize);
  for (unsigned s = kFirstFreeCode; s < next; ++s) {
    const std::uint64_t src = slot::Source(slots_[s]);
    if (src != slot::kNoSource)
      slots_[s] = slot::WithSource(slots_[s], src >= shift ? src - shift : slot::kNoSource);
  }
  base_ += shift;
  written_ = kHistorySize;
  return written_;
}

bool LzwDecoder::Restart(Cursor& c, const std::uint8_t* data) {
  c.next = kFirstFreeCode;
  c.SetWidth(9);
  c.widthStep = kFirstWidthStep;
  if (c.filled - c.pos < c.width) {
    stop_ = LzwStop::InputEnded;
    return false;
  }
  const unsigned after = BitReader::CodeAt(data, c.pos, static_cast<unsigned>(c.width));
  c.pos += c.width;
  if (after == kEndCode) {
    stop_ = LzwStop::EndCode;
    return false;
  }
  PutStart(memory_.data(), c.fill, c.pending, after);
  return true;
}

bool LzwDecoder::Begin(Cursor& c, BitReader& bits) {
  if (!MoreBits(c, bits)) return false;
  const unsigned code = BitReader::CodeAt(bits.Data(), c.pos, static_cast<unsigned>(c.width));
  c.pos += c.width;
  if (code == kClearCode) return Restart(c, bits.Data());
  stop_ = code == kEndCode ? LzwStop::EndCode : LzwStop::BadCode;
  if (code >= 256) return false;
  PutStart(memory_.data(), c.fill, c.pending, code);
  return true;
}

bool LzwDecoder::MoreBits(Cursor& c, BitReader& bits) {
  if (c.filled - c.pos < kRefillBelowBits && remainingInput_ != 0) {
    bits.Consume(c.pos - bits.ConsumedBits());
    Refill(bits);
    c.pos = bits.ConsumedBits();
    c.filled = bits.FilledBits();
  }
  c.lowWater = LowWater(c.filled);
  if (c.pos < c.lowWater) return true;
  if (c.filled - c.pos >= c.width) {
    c.lowWater = c.pos + 1;  // the input is used up: one more code, then check again
    return true;
  }
  stop_ = LzwStop::InputEnded;
  return false;
}

// The hot loop. Every code ends up in one of three cases: a single byte, a filled slot whose
// string is copied from its source, or the slot being defined right now. Single bytes skip
// the drain limit (see kMaxBytesInARow); any other code is looked at only once there is room.
LzwDecoder::Pause LzwDecoder::DecodeCodes(Cursor& cursor) {
  Cursor c = cursor;
  std::uint64_t* const slots = slots_.data();
  std::uint8_t* const mem = memory_.data();
  const std::uint8_t* const data = bitData_;
  Pause pause = Pause::Stop;

  for (;;) {
    if (c.pos >= c.lowWater) [[unlikely]] {
      pause = Pause::NeedBits;
      break;
    }
    const unsigned code = BitReader::Window(data, c.pos) >> c.codeShift;
    c.pos += c.width;

    if (code < 256) {  // a single byte
      slots[c.next] = slot::Defined(c.pending, static_cast<std::uint8_t>(code));
      mem[c.fill] = static_cast<std::uint8_t>(code);
      c.pending = slot::PendingAfterByte(code, c.fill);
      ++c.fill;
    } else if (c.fill >= c.limit) [[unlikely]] {
      c.pos -= c.width;  // read it again afterwards
      pause = Pause::Drain;
      break;
    } else if (code - kFirstFreeCode < c.next - kFirstFreeCode) {  // a filled slot of 258 up
      const std::uint64_t s = slots[code];
      const std::size_t n = slot::Length(s);
      std::uint8_t* const dst = mem + c.fill;
      if (slot::Source(s) != slot::kNoSource) [[likely]] {
        CopyString(dst, mem + slot::Source(s), n);
      } else {  // its copies have left the buffer: build it backwards along its prefixes
        std::uint8_t* p = dst + n;
        for (unsigned k = code; p != dst; k = slot::Prefix(slots[k])) *--p = slot::Last(slots[k]);
      }
      slots[c.next] = slot::Defined(c.pending, dst[0]);
      slots[code] = slot::WithSource(s, c.fill);  // the nearest copy from now on
      c.pending = slot::PendingAfter(s, code, c.fill);
      c.fill += n;
    } else if (code == c.next && c.next < kSlots && slot::PendingPreviousLength(c.pending) != 0) {
      // The one-ahead case: the code names the slot defined right now, string(prev) followed
      // by its own first byte. string(prev) ends right here; a run is filled rather than
      // copied, since its bytes were only just stored.
      const std::size_t n = slot::PendingPreviousLength(c.pending);
      const std::uint8_t* const prevString = mem + slot::Source(c.pending);
      const std::uint8_t head = prevString[0];
      if (slot::IsRun(c.pending)) {
        FillRun(mem + c.fill, head, n + 1);
      } else {
        CopyString(mem + c.fill, prevString, n);
        mem[c.fill + n] = head;
      }
      const std::uint64_t defined = slot::DefinedByHead(c.pending, head, c.fill);
      slots[c.next] = defined;
      c.pending = slot::PendingAfter(defined, code, c.fill);
      c.fill += n + 1;
    } else if (code == kClearCode) [[unlikely]] {
      pause = Pause::Clear;
      break;
    } else {
      stop_ = code == kEndCode ? LzwStop::EndCode : LzwStop::BadCode;
      break;
    }

    if (++c.next == c.widthStep) [[unlikely]] {  // the width grows one code early
      if (c.next == kBeyondLastSlot) {
        stop_ = LzwStop::DictionaryFull;
        break;
      }
      c.SetWidth(c.width + 1);
      c.widthStep = c.next == kLastWidthStep ? kBeyondLastSlot : c.next * 2 + 1;
    }
  }
  cursor = c;
  return pause;
}

void LzwDecoder::Run(BitReader& bits) {
  bitData_ = bits.Data();
  Cursor c;
  c.pos = bits.ConsumedBits();
  c.filled = bits.FilledBits();
  c.next = next_;
  c.SetWidth(9);
  c.widthStep = kFirstWidthStep;
  c.limit = DrainLimit();

  bool going = Begin(c, bits);
  while (going) {
    switch (DecodeCodes(c)) {
      case Pause::NeedBits:
        going = MoreBits(c, bits);
        break;
      case Pause::Drain: {
        const std::size_t drained = Drain(c.fill, c.next);
        if (drained == kDrainFailed) return;
        c.pending -= c.fill - drained;  // its source is in the history that was kept: no borrow
        c.fill = drained;
        c.limit = DrainLimit();
        break;
      }
      case Pause::Clear:
        going = Restart(c, bits.Data());
        break;
      case Pause::Stop:
        going = false;
        break;
    }
  }
  bits.Consume(c.pos - bits.ConsumedBits());
  next_ = c.next;
  const std::size_t rest = Drain(c.fill, c.next);
  if (rest != kDrainFailed) WriteOut(rest);
}

bool LzwDecoder::Decode(std::uint64_t inputLength, const ReadChunk& read, const WriteBytes& write,
                        const ProgressHook& hook, std::uint64_t hookStep) {
  Reset();
  base_ = 0;
  written_ = 0;
  outputCount_ = 0;
  remainingInput_ = inputLength;
  consumedInput_ = 0;
  stop_ = LzwStop::EndCode;
  read_ = &read;
  write_ = &write;
  hook_ = &hook;
  hookStep_ = hook ? hookStep : 0;
  nextHookAt_ = hookStep_;
  BitReader bits(kBitCapacity);
  Run(bits);
  read_ = nullptr;
  write_ = nullptr;
  hook_ = nullptr;
  bitData_ = nullptr;
  return consumedInput_ == inputLength;
}

LzwStop DecodeLzw(std::span<const std::uint8_t> coded, std::vector<std::uint8_t>& output) {
  std::size_t position = 0;
  LzwDecoder decoder;
  decoder.Decode(
      coded.size(),
      [&](std::span<std::uint8_t> chunk) {
        const std::size_t n = std::min(chunk.size(), coded.size() - position);
        std::copy_n(coded.begin() + static_cast<std::ptrdiff_t>(position), n, chunk.begin());
        position += n;
        return n;
      },
      [&](std::span<const std::uint8_t> bytes) {
        output.insert(output.end(), bytes.begin(), bytes.end());
        return true;
      });
  return decoder.StopReason();
}

}  // namespace lorvane::setup
