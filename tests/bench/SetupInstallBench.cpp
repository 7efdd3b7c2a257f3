// The install of a package of 2,000 files of mixed data (half of them compressed) through the
// wizard with its defaults, offscreen, against cp -r of the same files, in one run; and the
// peak memory of setup for a 256 MiB and a 64 MiB package of the same 2,000 files scaled.
// The copying page's time is taken between the log's "page 4" and "page 5" lines, less its
// two fixed pauses of 500 ms.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bench/SetupRun.h"
#include "tests/support/MixedData.h"

namespace {

namespace sfs = std::filesystem;
using namespace lorvane;

constexpr int kFiles = 2000;
constexpr int kFolders = 20;
constexpr double kFixedPauses = 1.0;  // before the first entry and before the finish page

struct Package {
  sfs::path dir;
  std::uint64_t bytes = 0;
};

// kFiles files of sizes between 1/4 and 7/4 of the mean, totalling `total` bytes, of the
// five kinds of data in turn; every other file is compressed in the package.
Package MakePackage(const sfs::path& dir, std::uint64_t total) {
  Package made{dir, 0};
  sfs::create_directories(dir);
  std::ofstream manifest(dir / "manifest.toml");
  manifest << "[product]\nproductName = \"Bench\"\n[interface]\nlanguageFlag = \"TRUE\"\n";
  test::DataRandom random(7);
  const std::uint64_t mean = total / kFiles;
  std::vector<std::uint64_t> sizes;
  std::uint64_t sum = 0;
  for (int i = 0; i < kFiles; ++i) {
    sizes.push_back(mean / 4 + random.Below(static_cast<std::uint32_t>(mean * 3 / 2)));
    sum += sizes.back();
  }
  for (int i = 0; i < kFiles; ++i) {
    const std::uint64_t size = i + 1 < kFiles ? sizes[i] * total / sum : total - made.bytes;
    const auto kind = static_cast<test::DataKind>(i % 5);
    const std::vector<std::uint8_t> data = test::MakeData(kind, size, i + 1);
    const std::string folder = "d" + std::to_string(i % kFolders);
    const std::string name = "f" + std::to_string(i) + ".dat";
    sfs::create_directories(dir / "files" / folder);
    std::ofstream(dir / "files" / folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(size));
    made.bytes += size;
    manifest << "[[files]]\nsource = \"files/" << folder << '/' << name << "\"\nsubfolder = \""
             << folder << "\"\ncompressed = " << (i % 2 == 0 ? "true" : "false") << '\n';
  }
  return made;
}

// Number and bytes of the regular files below folder.
std::pair<int, std::uint64_t> Count(const sfs::path& folder) {
  int files = 0;
  std::uint64_t bytes = 0;
  for (const auto& item : sfs::recursive_directory_iterator(folder)) {
    if (item.is_regular_file() && item.path().extension() == ".dat") {
      ++files;
      bytes += item.file_size();
    }
  }
  return {files, bytes};
}

struct Result {
  double copyingPage = -1;  // s, pauses taken off
  long maxRssKiB = 0;
  bool complete = false;
};

Result Install(const sfs::path& root, std::uint64_t total) {
  const Package made = MakePackage(root / "source", total);
  const sfs::path package = root / "setup-bench.exe";
  if (!bench::BuildPackage(made.dir / "manifest.toml", package)) return {};
  const bench::SetupRun run =
      bench::RunSetup(package.string(), bench::DefaultWalk(), root / "work", root / "machine");
  Result result;
  result.maxRssKiB = run.maxRssKiB;
  const auto page4 = run.seenAt.find("page 4"), page5 = run.seenAt.find("page 5");
  if (run.status == 0 && page4 != run.seenAt.end() && page5 != run.seenAt.end()) {
    result.copyingPage = page5->second - page4->second - kFixedPauses;
  }
  const auto [files, bytes] = Count(root / "machine" / "drives" / "C" / "Program Files" / "Bench");
  result.complete = files == kFiles && bytes == made.bytes;
  return result;
}

}  // namespace

int main() {
  const auto root =
      sfs::temp_directory_path() / ("setup-install-bench-" + std::to_string(::getpid()));
  sfs::create_directories(root / "big");
  sfs::create_directories(root / "small");

  const Result big = Install(root / "big", 256ull << 20);
  const double cp =
      bench::TimeProgram({"/bin/cp", "-r", (root / "big" / "source" / "files").string(),
                          (root / "big" / "cp-copy").string()});
  const Result small = Install(root / "small", 64ull << 20);
  const bool ok = big.complete && small.complete && big.copyingPage > 0;
  if (ok) {
    sfs::remove_all(root);
  } else {
    std::fprintf(stderr, "left for a look: %s\n", root.c_str());
  }

  std::printf("package: %d files, 256 MiB of mixed data, every other file compressed\n", kFiles);
  std::printf("setup, copying page: %.2f s%s (less %.1f s of fixed pauses)\n", big.copyingPage,
              big.complete ? "" : " (NOT complete)", kFixedPauses);
  std::printf("cp -r of the same files: %.2f s\n", cp);
  std::printf("ratio setup / cp -r: %.1f\n", cp > 0 ? big.copyingPage / cp : 0.0);
  std::printf("setup, copying page with 64 MiB in the same 2,000 files: %.2f s\n",
              small.copyingPage);
  std::printf("peak memory of setup: %.1f MiB with 256 MiB, %.1f MiB with 64 MiB%s\n",
              big.maxRssKiB / 1024.0, small.maxRssKiB / 1024.0,
              small.complete ? "" : " (64 MiB install NOT complete)");
  return ok ? 0 : 1;
}
