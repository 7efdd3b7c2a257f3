// Output throughput of our LZW decoder against libtiff's on the same coded data, both from
// memory into memory. Each decoder reads both encoders' streams of the mixed set, and our
// encoder's stream of 16 MiB of each single kind, since the kinds stress different paths.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

#include "setup/install/LzwDecoder.h"
#include "tests/bench/BenchData.h"
#include "tests/support/MixedData.h"
#include "tests/support/TiffLzwPeer.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane::bench {
namespace {

// The values travel as benchmark arguments and come back through state.range(0).
enum Coder { kOurStream = 0, kLibtiffStream = 1 };

constexpr std::size_t kKindSize = 16u << 20;

// Plain data and its coded form.
struct Sample {
  // Both members are references, so the vectors must outlive the Sample; the coded ones here are
  // function statics, which last until the program ends.
  const std::vector<std::uint8_t>& plain;
  const std::vector<std::uint8_t>& coded;
};

Sample Mixed(int coder) {
  // Both streams are made on the first call, whichever is asked for. The benchmarks call Mixed
  // before their timed loop starts, so this encoding is not measured.
  static const std::vector<std::uint8_t> ours = mkpackage::LzwEncode(BenchData());
  static const std::vector<std::uint8_t> theirs = test::LibtiffLzwEncode(BenchData());
  return {BenchData(), coder == kOurStream ? ours : theirs};
}

Sample OfKind(int kind) {
  struct Coded {
    std::vector<std::uint8_t> plain;
    std::vector<std::uint8_t> coded;
  };
  // The first call builds all four kinds, 16 MiB each with the same seed; later calls only index
  // the array, so kind must be 0 to 3.
  static const std::array<Coded, 4> samples = [] {
    std::array<Coded, 4> made;
    for (int k = 0; k < 4; ++k) {
      made[k].plain = test::MakeData(static_cast<test::DataKind>(k), kKindSize, 7);
      made[k].coded = mkpackage::LzwEncode(made[k].plain);
    }
    return made;
  }();
  return {samples[kind].plain, samples[kind].coded};
}

void Label(benchmark::State& state, const Sample& sample, const char* label) {
  state.SetLabel(label);
  // Counts plain bytes, so the rate is that of the decoder's output: 10 iterations over a 16 MiB
  // sample count as 160 MiB. Label must run after the timed loop, when the iteration count is
  // final.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.plain.size()));
  state.counters["coded_MiB"] = static_cast<double>(sample.coded.size()) / (1 << 20);
}

const char* CoderLabel(int coder) {
  return coder == kOurStream ? "stream by our encoder" : "stream by libtiff";
}

const char* KindLabel(int kind) {
  // The position of each name must match the number that OfKind casts to DataKind, or results
  // would carry the wrong label.
  static constexpr std::array<const char*, 4> kNames = {"text", "binary", "runs", "random"};
  return kNames[kind];
}

void RunOurs(benchmark::State& state, const Sample& sample) {
  // The output buffer and the decoder are made once and used again by every iteration, so their
  // construction stays out of the timing.
  std::vector<std::uint8_t> out(sample.plain.size());
  setup::LzwDecoder decoder;
  for (auto _ : state) {
    std::size_t in = 0;
    std::size_t filled = 0;
    decoder.Decode(
        sample.coded.size(),
        [&](std::span<std::uint8_t> chunk) {
          // Hands over what fits or what is left: with 10 coded bytes left and a chunk of 4,096 it
          // returns 10, and 0 from then on.
          const std::size_t n = std::min(chunk.size(), sample.coded.size() - in);
          std::memcpy(chunk.data(), sample.coded.data() + in, n);
          in += n;
          return n;
        },
        [&](std::span<const std::uint8_t> bytes) {
          // filled never exceeds out.size(), so the subtraction cannot wrap; a decoder that yields
          // too much is stopped here instead of writing past the buffer.
          if (bytes.size() > out.size() - filled) return false;
          std::memcpy(out.data() + filled, bytes.data(), bytes.size());
          filled += bytes.size();
          return true;
        });
    // The length is cheap enough to check in every iteration; the bytes are compared once after
    // the loop, on the last iteration's output, so that the comparison is not timed.
    if (filled != out.size()) state.SkipWithError("short output");
    benchmark::ClobberMemory();
  }
  if (out != sample.plain) state.SkipWithError("wrong output");
}

void RunLibtiff(benchmark::State& state, const Sample& sample) {
  // The coded bytes are wrapped in an in-memory TIFF before the loop, so that only the reading of
  // the strip is timed. libtiff needs the plain size too, which the strip data alone does not
  // state.
  test::TiffMemoryFile file = test::WriteTiffWithRawStrip(sample.coded, sample.plain.size());
  std::vector<std::uint8_t> out(sample.plain.size());
  for (auto _ : state) {
    if (test::ReadEncodedStrip(file, out) != static_cast<tmsize_t>(out.size()))
      state.SkipWithError("libtiff failed");
    benchmark::ClobberMemory();
  }
  if (out != sample.plain) state.SkipWithError("wrong output");
}

void BM_OurDecoder(benchmark::State& state) {
  const int coder = static_cast<int>(state.range(0));
  RunOurs(state, Mixed(coder));
  Label(state, Mixed(coder), CoderLabel(coder));
}

void BM_LibtiffDecoder(benchmark::State& state) {
  const int coder = static_cast<int>(state.range(0));
  RunLibtiff(state, Mixed(coder));
  Label(state, Mixed(coder), CoderLabel(coder));
}

void BM_OurDecoderByKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  RunOurs(state, OfKind(kind));
  Label(state, OfKind(kind), KindLabel(kind));
}

void BM_LibtiffDecoderByKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  RunLibtiff(state, OfKind(kind));
  Label(state, OfKind(kind), KindLabel(kind));
}

BENCHMARK(BM_OurDecoder)
    ->Arg(kOurStream)
    ->Arg(kLibtiffStream)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(BM_LibtiffDecoder)
    ->Arg(kOurStream)
    ->Arg(kLibtiffStream)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
// DenseRange includes both ends, giving four runs, 0 to 3; the range must stay within the
// four-element arrays of OfKind and KindLabel.
BENCHMARK(BM_OurDecoderByKind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LibtiffDecoderByKind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace lorvane::bench

BENCHMARK_MAIN();
