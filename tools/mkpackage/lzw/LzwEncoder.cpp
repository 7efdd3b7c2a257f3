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

void LzwEncoder::EncodeByte(std::uint8_t byte) {
  if (current_ == kNoString) {
    current_ = byte;
    return;
  }
  const std::uint32_t key = (static_cast<std::uint32_t>(current_) << 8) | byte;
  constexpr std::uint32_t mask = (1u << kTableBits) - 1;
  std::uint32_t slot = SlotOf(key, kTableBits);
  while (table_[slot] != kEmptySlot) {
    if ((table_[slot] >> 12) == key) {
      current_ = static_cast<int>(table_[slot] & 0xFFF);
      return;
    }
    slot = (slot + 1) & mask;
  }
  out_.Put(static_cast<unsigned>(current_), width_);
  table_[slot] = (key << 12) | next_;
  AdvanceFreeCode();
  current_ = byte;
}

bool LzwEncoder::Write(std::span<const std::uint8_t> data) {
  if (finished_ || out_.Failed()) return false;
  if (!started_) Start();
  for (const std::uint8_t byte : data) EncodeByte(byte);
  bytesIn_ += data.size();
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
