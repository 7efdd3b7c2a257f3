#pragma once
// The data every LZW benchmark works on: 64 MiB of text, binary, runs and random bytes in
// 64 KiB blocks, made once per process.
#include <cstdint>
#include <vector>

#include "tests/support/MixedData.h"

namespace lorvane::bench {

inline constexpr std::size_t kBenchDataSize = 64u << 20;

inline const std::vector<std::uint8_t>& BenchData() {
  static const std::vector<std::uint8_t> data =
      test::MakeData(test::DataKind::Mixed, kBenchDataSize, 2024);
  return data;
}

}  // namespace lorvane::bench
