// Input throughput of our LZW encoder against libtiff's on the same data, memory to memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "tests/bench/BenchData.h"
#include "tests/support/TiffLzwPeer.h"
#include "tools/mkpackage/lzw/LzwEncoder.h"

namespace lorvane::bench {
namespace {

void BM_OurEncoder(benchmark::State& state) {
  const std::vector<std::uint8_t>& data = BenchData();
  std::vector<std::uint8_t> coded;
  // Leaves room for coded data a quarter larger than the input, 125 MiB for 100 MiB. clear() keeps
  // this capacity, so iterations within it do not reallocate.
  coded.reserve(data.size() + data.size() / 4);
  for (auto _ : state) {
    coded.clear();
    // A new encoder for each iteration makes every pass code the whole input from the start; its
    // setup is part of the measured time.
    mkpackage::LzwEncoder encoder([&](std::span<const std::uint8_t> bytes) {
      coded.insert(coded.end(), bytes.begin(), bytes.end());
      return true;
    });
    encoder.Write(data);
    encoder.Finish();
    benchmark::DoNotOptimize(coded.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["coded_MiB"] = static_cast<double>(coded.size()) / (1 << 20);
}

void BM_LibtiffEncoder(benchmark::State& state) {
  const std::vector<std::uint8_t>& data = BenchData();
  std::size_t codedSize = 0;
  for (auto _ : state) {
    // Every pass builds a complete TIFF in memory, so the time includes libtiff's file handling as
    // well as the coding.
    test::TiffMemoryFile file = test::WriteTiffWithLibtiffLzw(data);
    // The file is destroyed at the end of the pass, so its size is kept for the counter below.
    codedSize = file.bytes.size();
    benchmark::DoNotOptimize(file.bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
  state.counters["coded_MiB"] = static_cast<double>(codedSize) / (1 << 20);  // with TIFF header
}

BENCHMARK(BM_OurEncoder)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibtiffEncoder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace lorvane::bench

BENCHMARK_MAIN();
