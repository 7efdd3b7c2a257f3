// Arbitrary bytes through the encoder, fed in pieces whose sizes the input chooses, and back
// through the decoder: the result must be the input.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "setup/install/LzwDecoder.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t{data[0]} * 37 + 1;
  const std::span<const std::uint8_t> input(data + 1, size - 1);

  std::vector<std::uint8_t> coded;
  lorvane::mkpackage::LzwEncoder encoder([&](std::span<const std::uint8_t> bytes) {
    coded.insert(coded.end(), bytes.begin(), bytes.end());
    return true;
  });
  for (std::size_t at = 0; at < input.size(); at += piece)
    encoder.Write(input.subspan(at, std::min(piece, input.size() - at)));
  encoder.Finish();

  std::vector<std::uint8_t> decoded;
  if (lorvane::setup::DecodeLzw(coded, decoded) != lorvane::setup::LzwStop::EndCode ||
      !std::equal(decoded.begin(), decoded.end(), input.begin(), input.end()))
    std::abort();
  return 0;
}
