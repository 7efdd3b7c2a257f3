#include "tools/mkpackage/lzw/LzwEncoder.h"

#include <algorithm>
#include <utility>

namespace lorvane::mkpackage {

namespace {

std::uint32_t SlotOf(std::uint32_t key, unsigned tableBits) {
  return (key * 0x9E3779B1u) >> (32 - tableBits);
}

}  // namespace

LzwEncoder::LzwEncoder(Sink sink) : out_(std::move(sink)) { ResetTable(); }

void LzwEncoder::ResetTable() {
  table_.fill(kEmptySlot);
  next_ = kFirstFreeCode;
  width_ = 9;
}

void LzwEncoder::Start() {
  started_ = true;
  out_.Put(kClearCode, width_);
}

void LzwEncoder::AdvanceFreeCode() {
  ++next_;
  if (next_ == kLastFreeCode) {
    out_.Put(kClearCode, width_);
    ResetTable();
  } else if (next_ == (1u << width_)) {
    ++width_;
  }
}

// The longest match is extended byte by byte through the hash table; a byte that ends it writes
// the match's code and makes the match plus that byte a new string. The match lives in a local
// for the loop, so stores of coded bytes cannot force it back to memory.
bool LzwEncoder::Write(std::span<const std::uint8_t> data) {
  if (finished_ || out_.Failed()) return false;
  if (!started_) Start();
  bytesIn_ += data.size();
  if (data.empty()) return true;
  std::size_t i = 0;
  if (current_ == kNoString) current_ = data[i++];
  auto current = static_cast<std::uint32_t>(current_);
  constexpr std::uint32_t mask = (1u << kTableBits) - 1;
  for (; i < data.size(); ++i) {
    const std::uint8_t byte = data[i];
    const std::uint32_t key = (current << 8) | byte;
    std::uint32_t slot = SlotOf(key, kTableBits);
    std::uint32_t entry;
    while ((entry = table_[slot]) != kEmptySlot && (entry >> 12) != key) slot = (slot + 1) & mask;
    if (entry != kEmptySlot) {
      current = entry & 0xFFF;
      continue;
    }
    out_.Put(current, width_);
    table_[slot] = (key << 12) | next_;
    AdvanceFreeCode();
    current = byte;
  }
  current_ = static_cast<int>(current);
  return !out_.Failed();
}

bool LzwEncoder::Finish() {
  if (finished_) return false;
  finished_ = true;
  if (!started_) Start();
  if (current_ != kNoString) {
    out_.Put(static_cast<unsigned>(current_), width_);
    // The last code counts as if it had made a string, so the end code gets the width a
    // decoder will expect.
    AdvanceFreeCode();
  }
  out_.Put(kEndCode, width_);
  return out_.Finish();
}

std::vector<std::uint8_t> LzwEncode(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> coded;
  LzwEncoder encoder([&](std::span<const std::uint8_t> bytes) {
    coded.insert(coded.end(), bytes.begin(), bytes.end());
    return true;
  });
  encoder.Write(data);
  encoder.Finish();
  return coded;
}

}  // namespace lorvane::mkpackage
