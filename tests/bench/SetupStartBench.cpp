// Start-up of setup: from the start of the process to the welcome page on screen (the log's
// "page 1" line), for a small package, offscreen; the median of several runs after a warm-up.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bench/SetupRun.h"

namespace {

constexpr int kRuns = 9;

constexpr const char* kManifest = R"toml(
[pages.welcome]
slot0 = "欢迎安装"
[product]
productName = "Bench"
[interface]
languageFlag = "TRUE"
[[files]]
source = "readme.txt"
)toml";

}  // namespace

int main() {
  using namespace lorvane::bench;
  const auto root =
      std::filesystem::temp_directory_path() / ("setup-start-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  std::ofstream(root / "manifest.toml") << kManifest;
  std::ofstream(root / "readme.txt") << "read me\r\n";
  const auto package = root / "setup-bench.exe";
  if (!BuildPackage(root / "manifest.toml", package)) {
    std::fprintf(stderr, "mkpackage failed\n");
    return 1;
  }
  const double mib = static_cast<double>(std::filesystem::file_size(package)) / (1 << 20);
  const std::vector<std::string> cancel = {"wait 12324", "click 2", "click 2"};
  std::vector<double> times;
  for (int i = 0; i <= kRuns; ++i) {  // run 0 makes the machine and warms the caches
    const SetupRun run = RunSetup(package.string(), cancel, root / "work", root / "machine");
    const auto page1 = run.seenAt.find("page 1");
    if (run.status != 0 || page1 == run.seenAt.end()) {
      std::fprintf(stderr, "setup run %d failed (status %d)\n", i, run.status);
      return 1;
    }
    if (i > 0) times.push_back(page1->second * 1000);
  }
  std::filesystem::remove_all(root);
  std::sort(times.begin(), times.end());
  std::printf("package: %.1f MiB (the setup program and one small file)\n", mib);
  std::printf("start to page 1: median %.0f ms over %d runs (min %.0f, max %.0f)\n",
              times[times.size() / 2], kRuns, times.front(), times.back());
  return 0;
}
