/*
 * Builds byte buffers that depend on kind, size and seed alone. MakeData seeds one DataRandom and
 * AppendData passes it to the generator for the kind, which appends size bytes after whatever out
 * already holds. The generators share that one state, so adding, dropping or reordering a draw
 * changes the bytes that follow, also in later blocks of mixed data.
 */
#pragma once
// Deterministic test data of the kinds that compressors treat differently: text, structured
// binary, long runs, random bytes, and a mix of all four in 64 KiB blocks.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lorvane::test {

// Mixed has no generator of its own; AppendData builds it from the other four.
enum class DataKind { Text, Binary, Runs, Random, Mixed };

class DataRandom {
 public:
  // The + 1 turns seed 0 into state 1; from state zero, xorshift would return zero forever.
  explicit DataRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next() {  // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  // Gives 0 to bound - 1; bound must not be zero.
  std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(Next() % bound); }

 private:
  std::uint64_t state_;
};

inline void AppendText(std::vector<std::uint8_t>& out, std::size_t size, DataRandom& random) {
  static constexpr std::array<std::string_view, 24> kWords = {
      "the",   "stock",    "item",     "warehouse", "of",     "and",     "order", "quantity",
      "price", "supplier", "customer", "to",        "in",     "invoice", "total", "date",
      "a",     "is",       "for",      "returned",  "record", "shelf",   "unit",  "Lorvane"};
  static constexpr std::string_view kPunctuation = "  ,.  \r\n";
  const std::size_t end = out.size() + size;
  while (out.size() < end) {
    const std::string_view word = kWords[random.Below(kWords.size())];
    for (char c : word)
      if (out.size() < end) out.push_back(static_cast<std::uint8_t>(c));
    // The 8 is the length of kPunctuation, where half the characters are spaces.
    if (out.size() < end) out.push_back(static_cast<std::uint8_t>(kPunctuation[random.Below(8)]));
  }
}

// Looks like program or database pages: counters, small numbers, zero padding, repeated tags.
inline void AppendBinary(std::vector<std::uint8_t>& out, std::size_t size, DataRandom& random) {
  const std::size_t end = out.size() + size;
  std::uint32_t counter = random.Below(1000);
  while (out.size() < end) {
    std::array<std::uint8_t, 16> record{};
    record[0] = 0x4C;
    record[1] = static_cast<std::uint8_t>(random.Below(4));
    // Stores the counter low byte first: 999 becomes E7 03 00 00.
    for (int i = 0; i < 4; ++i) record[4 + i] = static_cast<std::uint8_t>(counter >> (8 * i));
    record[8] = static_cast<std::uint8_t>(random.Below(16));
    record[12] = static_cast<std::uint8_t>(random.Below(256));
    counter += 1 + random.Below(3);
    // The last record is cut at the requested size: 20 bytes are one record and four bytes of the
    // next.
    for (std::uint8_t b : record)
      if (out.size() < end) out.push_back(b);
  }
}

inline void AppendRuns(std::vector<std::uint8_t>& out, std::size_t size, DataRandom& random) {
  const std::size_t end = out.size() + size;
  while (out.size() < end) {
    // Zero gets a quarter of the runs, plus its 1 in 256 share of the rest.
    const auto value = static_cast<std::uint8_t>(random.Below(4) == 0 ? 0 : random.Below(256));
    for (std::uint32_t n = 1 + random.Below(2000); n != 0 && out.size() < end; --n)
      out.push_back(value);
  }
}

inline void AppendRandom(std::vector<std::uint8_t>& out, std::size_t size, DataRandom& random) {
  for (std::size_t i = 0; i < size; ++i)
    out.push_back(static_cast<std::uint8_t>(random.Next() >> 56));
}

inline void AppendData(std::vector<std::uint8_t>& out, DataKind kind, std::size_t size,
                       DataRandom& random) {
  switch (kind) {
    case DataKind::Text:
      return AppendText(out, size, random);
    case DataKind::Binary:
      return AppendBinary(out, size, random);
    case DataKind::Runs:
      return AppendRuns(out, size, random);
    case DataKind::Random:
      return AppendRandom(out, size, random);
    case DataKind::Mixed: {
      constexpr std::size_t kBlock = 64 * 1024;
      constexpr std::array<DataKind, 4> kCycle = {DataKind::Text, DataKind::Binary, DataKind::Runs,
                                                  DataKind::Random};
      // Each block takes the next kind: 150000 bytes give 65536 of text, 65536 of binary and 18928
      // of runs. kCycle leaves out Mixed, so the recursion goes one level deep.
      for (std::size_t done = 0, i = 0; done < size; done += kBlock, ++i)
        AppendData(out, kCycle[i % 4], std::min(kBlock, size - done), random);
      return;
    }
  }
}

inline std::vector<std::uint8_t> MakeData(DataKind kind, std::size_t size, std::uint64_t seed = 1) {
  std::vector<std::uint8_t> out;
  out.reserve(size);
  DataRandom random(seed);
  AppendData(out, kind, size, random);
  return out;
}

}  // namespace lorvane::test
