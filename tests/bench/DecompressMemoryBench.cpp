// Peak memory of DecompressMember: a child process expands a member of a few KiB, 16 MiB and
// 256 MiB of mixed data from a package file into a target file; its maximum resident set must
// not grow with the stream. The time is the child's whole run, so it also shows the file-to-file
// throughput.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fs/Machine.h"
#include "setup/install/DecompressMember.h"
#include "tests/support/MixedData.h"
#include "tools/mkpackage/lzw/HglzWriter.h"

extern char** environ;

namespace lorvane::bench {
namespace {

constexpr std::size_t kBlock = 1u << 20;

// A machine in a temporary folder for this process and its children.
class BenchMachine {
 public:
  BenchMachine() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lorvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) root_ = pattern;
    setenv("LORVANE_MACHINE", (root_ / "machine").c_str(), 1);
    fs::Machine::ResetCurrent();
  }
  ~BenchMachine() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path Host(const std::string& winPath) {
    return fs::Machine::Current().HostPath(winPath).value_or(root_ / "unmapped");
  }

 private:
  std::filesystem::path root_;
};

BenchMachine& Machine() {
  static BenchMachine machine;
  return machine;
}

// A package holding one stream of size bytes behind a 4 KiB image; the stream's length.
std::uint64_t WritePackage(const std::filesystem::path& host, std::size_t size) {
  std::filesystem::create_directories(host.parent_path());
  std::ofstream out(host, std::ios::binary | std::ios::trunc);
  out << std::string(4096, 'M');
  mkpackage::HglzWriter writer(out);
  writer.Begin("data.bin");
  for (std::size_t done = 0, i = 0; done < size; done += kBlock, ++i)
    writer.Write(test::MakeData(test::DataKind::Mixed, std::min(kBlock, size - done), i + 1));
  writer.Finish();
  return writer.StreamLength();
}

struct ChildRun {
  int status = -1;
  long maxRssKiB = 0;
  double seconds = 0;
};

ChildRun RunChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  argv.push_back(self.data());
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  ChildRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return run;
  rusage usage{};
  if (wait4(pid, &run.status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.maxRssKiB = usage.ru_maxrss;
  return run;
}

void BM_DecompressMemberPeakMemory(benchmark::State& state) {
  const std::size_t size =
      state.range(0) == 0 ? 4096 : static_cast<std::size_t>(state.range(0)) << 20;
  const std::string package = "C:\\bench\\package.exe";
  const std::string target = "C:\\bench\\target.bin";
  const std::uint64_t streamLength = WritePackage(Machine().Host(package), size);
  ChildRun run;
  for (auto _ : state) {
    run = RunChild({"--child", package, target, std::to_string(streamLength)});
    if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) state.SkipWithError("child failed");
    if (std::filesystem::file_size(Machine().Host(target)) != size)
      state.SkipWithError("short target");
    state.SetIterationTime(run.seconds);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
  state.counters["output_MiB"] = static_cast<double>(size) / (1 << 20);
  state.counters["maxrss_KiB"] = static_cast<double>(run.maxRssKiB);
  std::filesystem::remove(Machine().Host(package));
  std::filesystem::remove(Machine().Host(target));
}

BENCHMARK(BM_DecompressMemberPeakMemory)
    ->Arg(0)
    ->Arg(16)
    ->Arg(256)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The child: expands the package's first member and exits with 0 when it was accepted.
int ChildMain(char** argv) {
  return setup::DecompressMember(argv[2], argv[3], 4096, std::stoll(argv[4]), 0).Ok() ? 0 : 1;
}

}  // namespace
}  // namespace lorvane::bench

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--child") return lorvane::bench::ChildMain(argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
