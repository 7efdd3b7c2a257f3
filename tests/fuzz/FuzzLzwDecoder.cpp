// Arbitrary bytes as LZW-coded data and as an HGLZ stream: the decoder and the member reader
// must stop cleanly on anything.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "setup/install/HglzReader.h"
#include "setup/install/LzwDecoder.h"
#include "setup/install/SpanByteSource.h"

namespace {

using lorvane::setup::LzwDecoder;
using lorvane::setup::SpanByteSource;

void DecodeFrom(SpanByteSource& source, std::uint64_t length) {
  std::uint64_t written = 0;
  std::uint64_t lastHook = 0;
  LzwDecoder decoder;
  const std::uint64_t step = length / 100 + 1;
  decoder.Decode(
      length, [&](std::span<std::uint8_t> chunk) { return source.Read(chunk); },
      [&](std::span<const std::uint8_t> bytes) {
        written += bytes.size();
        return true;
      },
      [&](std::uint64_t count) {
        if (count != lastHook + step) std::abort();
        lastHook = count;
      },
      step);
  if (written != decoder.OutputCount() || lastHook > written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  {
    SpanByteSource source(input);
    DecodeFrom(source, size);
  }
  // The stream header's unread bytes choose the member, so seeds can reach later members.
  const std::uint32_t memberIndex = size > 6 ? data[6] % 4 : 0;
  SpanByteSource source(input);
  if (const auto member = lorvane::setup::FindHglzMember(source, memberIndex))
    DecodeFrom(source, member->dataLength);
  return 0;
}
