// Output throughput of our LZW decoder against libtiff's on the same coded data, both from
// memory into memory. Each decoder reads both encoders' streams.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "setup/install/LzwDecoder.h"
#include "tests/bench/BenchData.h"
#include "tests/support/TiffLzwPeer.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane::bench {
namespace {

enum Coder { kOurStream = 0, kLibtiffStream = 1 };

const std::vector<std::uint8_t>& Coded(int coder) {
  static const std::vector<std::uint8_t> ours = mkpackage::LzwEncode(BenchData());
  static const std::vector<std::uint8_t> theirs = test::LibtiffLzwEncode(BenchData());
  return coder == kOurStream ? ours : theirs;
}

void Label(benchmark::State& state, int coder) {
  state.SetLabel(coder == kOurStream ? "stream by our encoder" : "stream by libtiff");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBenchDataSize));
  state.counters["coded_MiB"] = static_cast<double>(Coded(coder).size()) / (1 << 20);
}

void BM_OurDecoder(benchmark::State& state) {
  const std::vector<std::uint8_t>& coded = Coded(static_cast<int>(state.range(0)));
  std::vector<std::uint8_t> out(kBenchDataSize);
  setup::LzwDecoder decoder;
  for (auto _ : state) {
    std::size_t in = 0;
    std::size_t filled = 0;
    decoder.Decode(
        coded.size(),
        [&](std::span<std::uint8_t> chunk) {
          const std::size_t n = std::min(chunk.size(), coded.size() - in);
          std::memcpy(chunk.data(), coded.data() + in, n);
          in += n;
          return n;
        },
        [&](std::span<const std::uint8_t> bytes) {
          if (bytes.size() > out.size() - filled) return false;
          std::memcpy(out.data() + filled, bytes.data(), bytes.size());
          filled += bytes.size();
          return true;
        });
    if (filled != kBenchDataSize) state.SkipWithError("short output");
    benchmark::ClobberMemory();
  }
  if (out != BenchData()) state.SkipWithError("wrong output");
  Label(state, static_cast<int>(state.range(0)));
}

void BM_LibtiffDecoder(benchmark::State& state) {
  test::TiffMemoryFile file =
      test::WriteTiffWithRawStrip(Coded(static_cast<int>(state.range(0))), kBenchDataSize);
  std::vector<std::uint8_t> out(kBenchDataSize);
  for (auto _ : state) {
    if (test::ReadEncodedStrip(file, out) != static_cast<tmsize_t>(kBenchDataSize))
      state.SkipWithError("libtiff failed");
    benchmark::ClobberMemory();
  }
  if (out != BenchData()) state.SkipWithError("wrong output");
  Label(state, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_OurDecoder)->Arg(kOurStream)->Arg(kLibtiffStream)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibtiffDecoder)->Arg(kOurStream)->Arg(kLibtiffStream)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace lorvane::bench

BENCHMARK_MAIN();
