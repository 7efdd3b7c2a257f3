// The install of packages through the wizard with its defaults, offscreen, side by side in one
// run with its peers on the same files: the ideal placer (IdealPlacer.h), tar -x and cp -r.
// The copying page's time is taken between the log's "page 4" and "page 5" lines, less its two
// fixed pauses of 500 ms. Every other file is compressed in the package. The sets:
//   2,000 files of 1 KiB in 20 folders, and of 256 MiB of mixed data (against the ideal);
//   1,000 and 10,000 files of 1 KiB in one folder (linearity in the files of a folder);
//   10,000 files of 1 KiB, 500 a folder (against cp -r);
//   the peak memory of setup with 256 and 64 MiB in the same 2,000 files.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/bench/IdealPlacer.h"
#include "tests/bench/SetupRun.h"
#include "tests/support/MixedData.h"

namespace {

namespace sfs = std::filesystem;
using namespace lorvane;

constexpr double kFixedPauses = 1.0;  // before the first entry and before the finish page

struct Set {
  const char* name;
  int files;
  int perFolder;
  std::uint64_t total;  // bytes; files of 1 KiB when total is files * 1024
};

struct Package {
  sfs::path dir;
  sfs::path file;
  std::uint64_t bytes = 0;
};

// The sizes of the set's files: all 1 KiB, or between 1/4 and 7/4 of the mean with the given
// total.
std::vector<std::uint64_t> Sizes(const Set& set) {
  std::vector<std::uint64_t> sizes(static_cast<std::size_t>(set.files), 1024);
  if (set.total == static_cast<std::uint64_t>(set.files) * 1024) return sizes;
  test::DataRandom random(7);
  const std::uint64_t mean = set.total / set.files;
  std::uint64_t sum = 0;
  for (auto& size : sizes)
    sum += size = mean / 4 + random.Below(static_cast<std::uint32_t>(mean * 3 / 2));
  std::uint64_t given = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    sizes[i] = i + 1 < sizes.size() ? sizes[i] * set.total / sum : set.total - given;
    given += sizes[i];
  }
  return sizes;
}

// The set's files, of the five kinds of data in turn, and its package.
Package MakePackage(const Set& set, const sfs::path& dir) {
  Package made{dir, dir / "setup-bench.exe", 0};
  sfs::create_directories(dir);
  std::ofstream manifest(dir / "manifest.toml");
  manifest << "[product]\nproductName = \"Bench\"\n[interface]\nlanguageFlag = \"TRUE\"\n";
  const std::vector<std::uint64_t> sizes = Sizes(set);
  for (int i = 0; i < set.files; ++i) {
    const auto kind = static_cast<test::DataKind>(i % 5);
    const std::vector<std::uint8_t> data = test::MakeData(kind, sizes[i], i + 1);
    const std::string folder = "d" + std::to_string(i / set.perFolder);
    const std::string name = "f" + std::to_string(i) + ".dat";
    sfs::create_directories(dir / "files" / folder);
    std::ofstream(dir / "files" / folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    made.bytes += data.size();
    manifest << "[[files]]\nsource = \"files/" << folder << '/' << name << "\"\nsubfolder = \""
             << folder << "\"\ncompressed = " << (i % 2 == 0 ? "true" : "false") << '\n';
  }
  manifest.close();
  if (!bench::BuildPackage(dir / "manifest.toml", made.file)) made.file.clear();
  return made;
}

// Number and bytes of the regular .dat files below folder.
std::pair<int, std::uint64_t> Count(const sfs::path& folder) {
  int files = 0;
  std::uint64_t bytes = 0;
  std::error_code ec;
  for (const auto& item : sfs::recursive_directory_iterator(folder, ec)) {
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
  double ideal = -1, idealSync = 0, tar = -1, cp = -1;
  bool complete = false;
};

Result Measure(const Set& set, const sfs::path& root, bool withPeers) {
  Result result;
  const Package made = MakePackage(set, root / "source");
  if (made.file.empty()) return result;
  const bench::SetupRun run =
      bench::RunSetup(made.file.string(), bench::DefaultWalk(), root / "work", root / "machine");
  result.maxRssKiB = run.maxRssKiB;
  const auto page4 = run.seenAt.find("page 4"), page5 = run.seenAt.find("page 5");
  if (run.status == 0 && page4 != run.seenAt.end() && page5 != run.seenAt.end())
    result.copyingPage = page5->second - page4->second - kFixedPauses;
  const auto [files, bytes] = Count(root / "machine" / "drives" / "C" / "Program Files" / "Bench");
  result.complete = files == set.files && bytes == made.bytes;
  if (!withPeers) return result;

  const auto entries = bench::ReadPackageEntries(made.file);
  const bench::IdealRun ideal = bench::PlaceIdeally(made.file, entries, root / "ideal");
  result.ideal = ideal.seconds;
  result.idealSync = ideal.syncSeconds;
  const sfs::path files_ = root / "source" / "files";
  bench::TimeProgram(
      {"/bin/tar", "-cf", (root / "files.tar").string(), "-C", files_.string(), "."});
  sfs::create_directories(root / "tar");
  result.tar = bench::TimeProgram(
      {"/bin/tar", "-xf", (root / "files.tar").string(), "-C", (root / "tar").string()});
  result.cp = bench::TimeProgram({"/bin/cp", "-r", files_.string(), (root / "cp").string()});
  return result;
}

double Ratio(double a, double b) { return a > 0 && b > 0 ? a / b : 0.0; }

void PrintPeers(const Set& set, const Result& r) {
  std::printf("%s: setup %.3f s%s | ideal %.3f s (syncfs %.3f s) | tar -x %.3f s | cp -r %.3f s\n",
              set.name, r.copyingPage, r.complete ? "" : " (NOT complete)", r.ideal, r.idealSync,
              r.tar, r.cp);
  std::printf(
      "  ratio setup / ideal: %.2f (goal <= 1.5), setup / tar -x: %.2f, setup / cp -r: %.2f\n",
      Ratio(r.copyingPage, r.ideal), Ratio(r.copyingPage, r.tar), Ratio(r.copyingPage, r.cp));
}

}  // namespace

int main() {
  const auto root =
      sfs::temp_directory_path() / ("setup-install-bench-" + std::to_string(::getpid()));
  const Set small{"2,000 x 1 KiB in 20 folders", 2000, 100, 2000 * 1024};
  const Set big{"2,000 files, 256 MiB in 20 folders", 2000, 100, 256ull << 20};
  const Set medium{"2,000 files, 64 MiB in 20 folders", 2000, 100, 64ull << 20};
  const Set one1k{"1,000 x 1 KiB in one folder", 1000, 1000, 1000 * 1024};
  const Set one10k{"10,000 x 1 KiB in one folder", 10000, 10000, 10000 * 1024};
  const Set spread10k{"10,000 x 1 KiB, 500 a folder", 10000, 500, 10000 * 1024};

  std::printf("load average: %s",
              [] {
                std::ifstream load("/proc/loadavg");
                std::string line;
                std::getline(load, line);
                return line + "\n";
              }()
                  .c_str());
  bool ok = true;
  const auto run = [&](const Set& set, const char* folder, bool withPeers) {
    const Result r = Measure(set, root / folder, withPeers);
    ok = ok && r.complete && r.copyingPage > 0;
    sfs::remove_all(root / folder);
    return r;
  };
  const Result rSmall = run(small, "small", true);
  PrintPeers(small, rSmall);
  const Result rBig = run(big, "big", true);
  PrintPeers(big, rBig);
  const Result rSpread = run(spread10k, "spread", true);
  PrintPeers(spread10k, rSpread);
  const Result r1k = run(one1k, "one1k", false);
  const Result r10k = run(one10k, "one10k", false);
  std::printf("one folder: 1,000 files %.3f s, 10,000 files %.3f s; ratio %.2f (goal <= 10.5)\n",
              r1k.copyingPage, r10k.copyingPage, Ratio(r10k.copyingPage, r1k.copyingPage));
  const Result rMedium = run(medium, "medium", false);
  std::printf("peak memory of setup: %.1f MiB with 256 MiB, %.1f MiB with 64 MiB\n",
              rBig.maxRssKiB / 1024.0, rMedium.maxRssKiB / 1024.0);
  if (ok)
    sfs::remove_all(root);
  else
    std::fprintf(stderr, "a run was not complete; left for a look: %s\n", root.c_str());
  return ok ? 0 : 1;
}
