#include "setup/install/LzwDecoder.h"

#include <algorithm>
#include <bit>

namespace lorvane::setup {

LzwDecoder::LzwDecoder() : output_(kOutputBufferSize) {
  for (unsigned b = 0; b < 256; ++b) {
    length_[b] = 1;
    last_[b] = first_[b] = static_cast<std::uint8_t>(b);
  }
}

void LzwDecoder::Reset() {
  // Slots are only ever filled in order from 258, so those below next are all that can be set.
  std::fill(length_.begin() + kFirstFreeCode, length_.begin() + std::max(next_, kFirstFreeCode),
            std::uint16_t{0});
  next_ = kFirstFreeCode;
}

unsigned LzwDecoder::CodeWidth() const {
  return 9 + static_cast<unsigned>(std::bit_width((next_ + 1) >> 9));
}

bool LzwDecoder::Stop(LzwStop reason) {
  stop_ = reason;
  return false;
}

bool LzwDecoder::Refill(BitReader& bits) {
  const std::size_t want =
      static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, remainingInput_));
  std::size_t got = (*read_)(std::span(chunk_.data(), want));
  if (got == 0) {
    remainingInput_ = 0;  // the source ended early: decode what is buffered
    return false;
  }
  got = std::min(got, want);
  bits.Append(std::span<const std::uint8_t>(chunk_.data(), got));
  remainingInput_ -= got;
  consumedInput_ += got;
  return true;
}

bool LzwDecoder::FlushOutput() {
  if (outputFill_ == 0) return true;
  const bool ok = (*write_)(std::span<const std::uint8_t>(output_.data(), outputFill_));
  outputFill_ = 0;
  return ok || Stop(LzwStop::WriteFailed);
}

void LzwDecoder::ReportProgress() {
  while (outputCount_ >= nextHookAt_) {
    (*hook_)(nextHookAt_);
    nextHookAt_ += hookStep_;
  }
}

// Writes the string of a filled slot, last byte first, by walking its prefixes.
bool LzwDecoder::Emit(int code) {
  const std::size_t length = length_[code];
  if (length > output_.size() - outputFill_ && !FlushOutput()) return false;
  std::uint8_t* out = output_.data() + outputFill_ + length;
  unsigned slot = static_cast<unsigned>(code);
  for (std::size_t i = 0; i < length; ++i) {
    *--out = last_[slot];
    slot = prefix_[slot];
  }
  outputFill_ += length;
  outputCount_ += length;
  if (nextHookAt_ != 0 && outputCount_ >= nextHookAt_) ReportProgress();
  return true;
}

// Stores string(prefix) followed by lastByte in slot next. An empty prefix slot (a code read
// right after a clear may name one) gives the one-byte string.
bool LzwDecoder::AddString(int prefix, std::uint8_t lastByte) {
  if (next_ >= kSlots) return Stop(LzwStop::DictionaryFull);
  const std::size_t length = std::size_t{length_[prefix]} + 1;
  if (length > kMaxStringLength) return Stop(LzwStop::BadCode);
  prefix_[next_] = static_cast<std::uint16_t>(prefix);
  last_[next_] = lastByte;
  first_[next_] = length_[prefix] != 0 ? first_[prefix] : lastByte;
  length_[next_] = static_cast<std::uint16_t>(length);
  ++next_;
  return true;
}

// After a clear: a fresh dictionary and one 9-bit code that only sets prev.
bool LzwDecoder::Restart(BitReader& bits) {
  Reset();
  const int code = bits.ReadCode(9);
  if (code < 0) return Stop(LzwStop::InputEnded);
  if (code == static_cast<int>(kEndCode)) return Stop(LzwStop::EndCode);
  if (length_[code] != 0 && !Emit(code)) return false;
  prev_ = code;
  return true;
}

bool LzwDecoder::Step(int code, BitReader& bits) {
  if (code == static_cast<int>(kEndCode)) return Stop(LzwStop::EndCode);
  if (code == static_cast<int>(kClearCode)) return Restart(bits);
  if (code >= static_cast<int>(kSlots)) return Stop(LzwStop::BadCode);
  if (length_[code] != 0) {
    if (!Emit(code)) return false;
    if (prev_ != kNoCode && !AddString(prev_, first_[code])) return false;
    prev_ = code;
    return true;
  }
  // The one-ahead case: the code names the slot this very step defines.
  if (code != static_cast<int>(next_) || prev_ == kNoCode || length_[prev_] == 0)
    return Stop(LzwStop::BadCode);
  if (!AddString(prev_, first_[prev_]) || !Emit(code)) return false;
  prev_ = code;
  return true;
}

bool LzwDecoder::Decode(std::uint64_t inputLength, const ReadChunk& read,
                        const WriteBytes& write, const ProgressHook& hook,
                        std::uint64_t hookStep) {
  next_ = kSlots;  // the first reset empties every slot
  Reset();
  prev_ = kNoCode;
  outputFill_ = 0;
  outputCount_ = 0;
  remainingInput_ = inputLength;
  consumedInput_ = 0;
  read_ = &read;
  write_ = &write;
  hook_ = &hook;
  hookStep_ = hook ? hookStep : 0;
  nextHookAt_ = hookStep_;
  BitReader bits(kBitCapacity);

  for (;;) {
    if (bits.BytesLeft() < 5 && remainingInput_ != 0) Refill(bits);
    const int code = bits.ReadCode(CodeWidth());
    if (code < 0) {
      Stop(LzwStop::InputEnded);
      break;
    }
    if (!Step(code, bits)) break;
  }
  if (stop_ != LzwStop::WriteFailed) FlushOutput();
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
