#include "setup/install/LzwDecoder.h"

#include <algorithm>
#include <cstring>

namespace lorvane::setup {

namespace {

// Strings are copied 16 bytes at a time and may write this far past their end.
constexpr std::size_t kCopyOvershoot = 16;
// memory_ holds the 256 single bytes first; the output starts behind them and the padding,
// so a copy from a single byte may read 16 bytes and never overlaps the output.
constexpr std::size_t kOutputStart = 256 + kCopyOvershoot;
// Room kept free behind a full block: one whole string always fits.
constexpr std::size_t kOutputReserve = LzwDecoder::kMaxStringLength + kCopyOvershoot;
constexpr std::size_t kBlockEnd =
    kOutputStart + LzwDecoder::kHistorySize + LzwDecoder::kOutputBlockSize;
// Fewer unread bits than this make the decoder read the next chunk (fewer than 5 bytes).
constexpr std::size_t kRefillBelowBits = 33;

// Copies n bytes from src, which ends before dst begins, distance bytes before it.
inline void CopyString(std::uint8_t* dst, const std::uint8_t* src, std::size_t distance,
                       std::size_t n) {
  if (distance >= kCopyOvershoot) {
    std::memcpy(dst, src, kCopyOvershoot);
    for (std::size_t i = kCopyOvershoot; i < n; i += kCopyOvershoot)
      std::memcpy(dst + i, src + i, kCopyOvershoot);
  } else {
    for (std::size_t i = 0; i < n; ++i) dst[i] = src[i];
  }
}

// A packed slot: bits 0-31 the source, 32-47 the length, 48-55 the first byte.
constexpr std::uint32_t kNoSource = 0xFFFFFFFF;
constexpr std::uint64_t MakeSlot(std::uint64_t src, std::uint64_t length, std::uint64_t first) {
  return src | (length << 32) | (first << 48);
}
constexpr std::uint32_t SlotSource(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
constexpr std::size_t SlotLength(std::uint64_t slot) { return (slot >> 32) & 0xFFFF; }
constexpr std::uint8_t SlotFirst(std::uint64_t slot) { return static_cast<std::uint8_t>(slot >> 48); }
constexpr std::uint64_t WithSource(std::uint64_t slot, std::uint64_t src) {
  return (slot & ~std::uint64_t{kNoSource}) | src;
}

}  // namespace

LzwDecoder::LzwDecoder() : memory_(kBlockEnd + kOutputReserve) {
  for (unsigned b = 0; b < 256; ++b) {
    memory_[b] = static_cast<std::uint8_t>(b);
    slots_[b] = MakeSlot(b, 1, b);
    last_[b] = static_cast<std::uint8_t>(b);
  }
  slots_[kClearCode] = slots_[kEndCode] = MakeSlot(kNoSource, 0, 0);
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
  if (nextHookAt_ != 0 && nextHookAt_ - base_ < limit - kOutputStart)
    limit = kOutputStart + static_cast<std::size_t>(nextHookAt_ - base_);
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
  outputCount_ = base_ + (fill - kOutputStart);
  while (nextHookAt_ != 0 && outputCount_ >= nextHookAt_) {
    (*hook_)(nextHookAt_);
    nextHookAt_ += hookStep_;
  }
  if (fill < kBlockEnd) return fill;  // only a hook was due
  if (!WriteOut(fill)) return kDrainFailed;
  const std::size_t keepFrom = fill - kHistorySize;
  const std::size_t shift = keepFrom - kOutputStart;
  std::memmove(memory_.data() + kOutputStart, memory_.data() + keepFrom, kHistorySize);
  for (unsigned s = kFirstFreeCode; s < next; ++s) {
    const std::uint32_t src = SlotSource(slots_[s]);
    if (src != kNoSource)
      slots_[s] = WithSource(slots_[s], src >= keepFrom ? src - shift : kNoSource);
  }
  base_ += shift;
  written_ = kOutputStart + kHistorySize;
  return written_;
}

// One loop over codes. The state it changes per code (bit position, next free code, previous
// code, output fill) is kept in locals so that byte stores into the output cannot force it
// back to memory; it is handed over to the members around refills and drains.
void LzwDecoder::Run(BitReader& bits) {
  std::uint64_t* const slot = slots_.data();
  std::uint8_t* const mem = memory_.data();
  const std::uint8_t* const data = bits.Data();

  std::size_t pos = bits.ConsumedBits();
  std::size_t filled = bits.FilledBits();
  std::size_t fill = kOutputStart;
  std::size_t limit = DrainLimit();
  unsigned next = next_;
  unsigned width = 9;
  unsigned widthLimit = 511;  // next free code at which the width grows
  // The previous code, where its string was output, its length (0 for an empty slot) and its
  // first byte.
  unsigned prev = 0;
  std::size_t prevAt = fill;
  std::size_t prevLength = 0;
  std::uint8_t prevFirst = 0;

  auto setPrev = [&](unsigned code, std::size_t at, std::size_t length, std::uint8_t first) {
    prev = code;
    prevAt = at;
    prevLength = length;
    prevFirst = first;
  };
  // Stores string(prev) + byte in slot next; it occurred where string(prev) was output. An
  // empty prev slot (a code read right after a clear may name one) gives a one-byte string.
  auto add = [&](std::uint8_t byte) {
    slot[next] = MakeSlot(prevAt, prevLength + 1, prevLength != 0 ? prevFirst : byte);
    prefix_[next] = static_cast<std::uint16_t>(prev);
    last_[next] = byte;
    if (++next == widthLimit) {
      ++width;
      widthLimit = widthLimit * 2 + 1;
    }
  };
  // Writes the string of a filled slot of 258 or more at the fill position, copied from its
  // source or, when that has left the buffer, built backwards along its prefixes; the copy
  // just written becomes the slot's source.
  auto emitString = [&](unsigned code, std::uint64_t c) {
    const std::size_t n = SlotLength(c);
    const std::uint32_t src = SlotSource(c);
    std::uint8_t* const dst = mem + fill;
    if (src != kNoSource) {
      CopyString(dst, mem + src, fill - src, n);
    } else {
      std::uint8_t* p = dst + n;
      for (unsigned s = code; p != dst; s = prefix_[s]) *--p = last_[s];
    }
    slot[code] = WithSource(c, fill);
    fill += n;
  };
  // Makes sure a code of the current width can be read, refilling when fewer than 5 bytes are
  // left; false when the data ends first.
  auto haveCode = [&] {
    if (filled - pos >= kRefillBelowBits) return true;
    if (remainingInput_ != 0) {
      bits.Consume(pos - bits.ConsumedBits());
      Refill(bits);
      pos = bits.ConsumedBits();
      filled = bits.FilledBits();
    }
    if (filled - pos >= width) return true;
    stop_ = LzwStop::InputEnded;
    return false;
  };
  auto readCode = [&] {
    const unsigned code = BitReader::CodeAt(data, pos, width);
    pos += width;
    return code;
  };
  // After a clear: a fresh dictionary, then one 9-bit code that is output and becomes prev,
  // an empty slot (the clear code's included) outputting nothing. False when decoding ends.
  auto restart = [&] {
    next = kFirstFreeCode;
    width = 9;
    widthLimit = 511;
    if (filled - pos < width) {
      stop_ = LzwStop::InputEnded;
      return false;
    }
    const unsigned after = readCode();
    if (after == kEndCode) {
      stop_ = LzwStop::EndCode;
      return false;
    }
    const std::size_t length = after < 256 ? 1 : 0;
    mem[fill] = static_cast<std::uint8_t>(after);
    setPrev(after, fill, length, static_cast<std::uint8_t>(after));
    fill += length;
    return true;
  };
  // The first code, before there is any prev: a single byte, a clear or the end.
  auto begin = [&] {
    if (!haveCode()) return false;
    const unsigned code = readCode();
    if (code == kClearCode) return restart();
    stop_ = code == kEndCode ? LzwStop::EndCode : LzwStop::BadCode;
    if (code >= 256) return false;
    mem[fill] = static_cast<std::uint8_t>(code);
    setPrev(code, fill, 1, static_cast<std::uint8_t>(code));
    ++fill;
    return true;
  };

  bool going = begin();
  while (going) {
    if (!haveCode()) break;
    if (fill >= limit) {
      const std::size_t drained = Drain(fill, next);
      if (drained == kDrainFailed) return;
      prevAt -= fill - drained;
      fill = drained;
      limit = DrainLimit();
    }
    const unsigned code = readCode();

    if (code < 256) {  // a single byte
      mem[fill] = static_cast<std::uint8_t>(code);
      if (next == kSlots) {
        ++fill;
        stop_ = LzwStop::DictionaryFull;
        break;
      }
      add(static_cast<std::uint8_t>(code));
      setPrev(code, fill, 1, static_cast<std::uint8_t>(code));
      ++fill;
    } else if (code - kFirstFreeCode < next - kFirstFreeCode) {  // a filled slot of 258 or more
      const std::uint64_t c = slot[code];
      const std::size_t here = fill;
      emitString(code, c);
      if (next == kSlots) {
        stop_ = LzwStop::DictionaryFull;
        break;
      }
      add(SlotFirst(c));
      setPrev(code, here, SlotLength(c), SlotFirst(c));
    } else if (code == kClearCode) {
      going = restart();
    } else if (code == next && next < kSlots && prevLength != 0) {
      // The one-ahead case: the code names the slot defined right now, string(prev) followed
      // by its own first byte. string(prev) ends right here.
      const std::size_t n = prevLength;
      const std::uint8_t head = prevFirst;
      add(head);
      CopyString(mem + fill, mem + prevAt, fill - prevAt, n);
      mem[fill + n] = head;
      slot[code] = WithSource(slot[code], fill);
      setPrev(code, fill, n + 1, head);
      fill += n + 1;
    } else {
      stop_ = code == kEndCode ? LzwStop::EndCode : LzwStop::BadCode;
      break;
    }
  }
  bits.Consume(pos - bits.ConsumedBits());
  next_ = next;
  const std::size_t rest = Drain(fill, next);
  if (rest != kDrainFailed) WriteOut(rest);
}

bool LzwDecoder::Decode(std::uint64_t inputLength, const ReadChunk& read,
                        const WriteBytes& write, const ProgressHook& hook,
                        std::uint64_t hookStep) {
  Reset();
  base_ = 0;
  written_ = kOutputStart;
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
