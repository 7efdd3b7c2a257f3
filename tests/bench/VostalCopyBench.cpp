// Vostal's backup and restore of a 1 GiB back-end file through its window (offscreen, walked
// by the automation) against cp of the same file, in turn, three rounds; and Vostal's peak
// memory with the 1 GiB file and with a 64 MiB one. A copy's time is taken between the log's
// "end" line of the question (answered Yes) and the message that the copy is done; Vostal
// flushes its copy to disk before it takes the target's place, so cp is also timed with the
// copy flushed (cp, then sync of the copy). A backup is set against cp to a new file, a restore
// against cp over a file of the same size.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/bench/SetupRun.h"

namespace {

namespace sfs = std::filesystem;
using namespace lorvane;

constexpr int kRounds = 3;

void WriteFile(const sfs::path& path, std::uint64_t bytes) {
  std::mt19937_64 random(11);
  std::vector<std::uint64_t> block(1 << 17);  // 1 MiB
  std::ofstream out(path, std::ios::binary);
  for (std::uint64_t done = 0; done < bytes; done += block.size() * 8) {
    for (auto& word : block) word = random();
    out.write(reinterpret_cast<const char*>(block.data()),
              static_cast<std::streamsize>(block.size() * 8));
  }
}

bool SameBytes(const sfs::path& a, const sfs::path& b) {
  return bench::TimeProgram({"/usr/bin/cmp", "-s", a.string(), b.string()}) >= 0;
}

struct Copy {
  double seconds = -1;
  long maxRssKiB = 0;
};

// One press of a button in the window at `folder` (a Windows path), answered Yes. RunSetup
// runs any program of the layer under a script and times its log lines.
Copy RunVostal(const sfs::path& program, const sfs::path& machine, const sfs::path& work,
               const std::string& folder, const std::string& button, const std::string& done) {
  const bench::SetupRun run = bench::RunSetup(
      program.string(),
      {"choose " + folder, "click " + button, "click 6", "wait 1", "click 1", "close"}, work,
      machine);
  Copy copy;
  copy.maxRssKiB = run.maxRssKiB;
  const auto yes = run.seenAt.find("end \"System\" 6");
  const auto message = run.seenAt.find("message \"System\" \"" + done + "\"");
  if (run.status == 0 && yes != run.seenAt.end() && message != run.seenAt.end())
    copy.seconds = message->second - yes->second;
  return copy;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main() {
  const sfs::path root =
      sfs::temp_directory_path() / ("vostal-copy-bench-" + std::to_string(::getpid()));
  const sfs::path machine = root / "machine";
  const sfs::path app = machine / "drives" / "C" / "App";
  const sfs::path backups = machine / "drives" / "C" / "Backups";
  sfs::create_directories(app / "DB");
  sfs::create_directories(backups);
  sfs::copy_file(BENCH_VOSTAL, app / "Vostal.exe");
  const sfs::path program = app / "Vostal.exe";
  const sfs::path backEnd = app / "DB" / "DB.WMX";

  bool ok = true;
  std::vector<double> backup, restore, cpNew, cpNewSynced, cpOver, cpOverSynced;
  long peakBig = 0;
  WriteFile(backEnd, 1ull << 30);
  const std::string copy = (root / "cp-copy").string();
  auto cp = [&](bool synced) {
    return bench::TimeProgram({"/bin/sh", "-c",
                               synced ? "cp \"$0\" \"$1\" && sync \"$1\"" : "cp \"$0\" \"$1\"",
                               backEnd.string(), copy});
  };
  for (int round = 0; round < kRounds; ++round) {
    // A backup makes a new file, as cp to a name that is not there does.
    sfs::remove_all(backups);
    sfs::create_directories(backups);
    const Copy made =
        RunVostal(program, machine, root / "work", "C:\\Backups", "Vostal_OK", "数据备份完毕!");
    sfs::path stamped;
    for (const auto& entry : sfs::directory_iterator(backups)) stamped = entry.path();
    ok = ok && made.seconds > 0 && SameBytes(stamped / "DB.WMX", backEnd);
    backup.push_back(made.seconds);
    sfs::remove(copy);
    cpNew.push_back(cp(false));
    sfs::remove(copy);
    cpNewSynced.push_back(cp(true));
    // A restore replaces a file of the same size, as cp over the copy just made does.
    const Copy back =
        RunVostal(program, machine, root / "work", "C:\\Backups\\" + stamped.filename().string(),
                  "plasterData_OK", "数据恢复完毕!");
    ok = ok && back.seconds > 0 && SameBytes(stamped / "DB.WMX", backEnd);
    restore.push_back(back.seconds);
    cpOver.push_back(cp(false));
    cpOverSynced.push_back(cp(true));
    peakBig = std::max({peakBig, made.maxRssKiB, back.maxRssKiB});
  }
  sfs::remove_all(backups);
  sfs::create_directories(backups);
  WriteFile(backEnd, 64ull << 20);
  const Copy small =
      RunVostal(program, machine, root / "work", "C:\\Backups", "Vostal_OK", "数据备份完毕!");
  ok = ok && small.seconds > 0;
  if (ok)
    sfs::remove_all(root);
  else
    std::fprintf(stderr, "left for a look: %s\n", root.c_str());

  std::printf("back-end file: 1 GiB of random bytes; medians of %d rounds, each Vostal, then cp\n",
              kRounds);
  std::printf("backup: Vostal %.2f s, cp to a new file %.2f s, the same synced %.2f s\n",
              Median(backup), Median(cpNew), Median(cpNewSynced));
  std::printf("restore: Vostal %.2f s, cp over the file %.2f s, the same synced %.2f s\n",
              Median(restore), Median(cpOver), Median(cpOverSynced));
  std::printf("ratio Vostal / cp: backup %.2f, restore %.2f\n", Median(backup) / Median(cpNew),
              Median(restore) / Median(cpOver));
  std::printf("ratio Vostal / synced cp: backup %.2f, restore %.2f\n",
              Median(backup) / Median(cpNewSynced), Median(restore) / Median(cpOverSynced));
  std::printf("peak memory of Vostal: %.1f MiB with 1 GiB, %.1f MiB with 64 MiB\n",
              peakBig / 1024.0, small.maxRssKiB / 1024.0);
  return ok ? 0 : 1;
}
