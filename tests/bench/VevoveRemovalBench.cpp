// Removal of 10,000 installed files by the uninstaller's removal sequence, against rm -rf of
// the same tree, in one run. Prints both times and their ratio.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fs/Machine.h"
#include "tests/bench/SetupRun.h"
#include "tests/vevove/QuietUninstallView.h"
#include "vevove/ProtectedFolders.h"
#include "vevove/RemovalSequence.h"

namespace {

using namespace lorvane;
using Clock = std::chrono::steady_clock;

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 100;

// Pauses cost nothing here: only the work is measured.
using QuietView = test::QuietUninstallView;

// The installed tree: kFolders folders of kFilesPerFolder files of 1 KiB, and its log.
void MakeTree(const std::filesystem::path& folder, const std::string& winFolder, bool withLog) {
  const std::string bytes(1024, 'x');
  std::filesystem::create_directories(folder);
  std::ofstream log;
  if (withLog) log.open(folder / "setup.log", std::ios::binary);
  if (withLog) log << "[FILELIST]\r\r\n";
  for (int f = 0; f < kFolders; ++f) {
    const std::string sub = "sub" + std::to_string(f);
    std::filesystem::create_directories(folder / sub);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const std::string name = "file" + std::to_string(i) + ".dat";
      std::ofstream(folder / sub / name, std::ios::binary) << bytes;
      if (withLog) log << winFolder << '\\' << sub << '\\' << name << "\r\r\n";
    }
  }
  if (withLog) log << "\r\r\n[TYPELIST]\r\r\n\r\r\n[RIGHTCLICK]\r\r\n\r\r\n[SHORTCUTLIST]\r\r\n";
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What the removal must do per file at the least, by hand: the size of each file, then for
// each one its size again, open, the exclusive lock that tells it is not in use, unlink,
// close; the folders last.
double RunRequiredSteps(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (int f = 0; f < kFolders; ++f) {
    for (int i = 0; i < kFilesPerFolder; ++i)
      files.push_back(
          (folder / ("sub" + std::to_string(f)) / ("file" + std::to_string(i) + ".dat")).string());
  }
  const auto start = Clock::now();
  struct statx sx {};
  std::uint64_t total = 0;
  for (const std::string& file : files) {
    if (::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_SIZE, &sx) == 0)
      total += sx.stx_size;
  }
  for (const std::string& file : files) {
    ::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &sx);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(file.c_str());
    if (fd >= 0) ::close(fd);
  }
  for (int f = 0; f < kFolders; ++f) ::rmdir((folder / ("sub" + std::to_string(f))).c_str());
  ::unlink((folder / "setup.log").c_str());
  ::rmdir(folder.c_str());
  return total > 0 ? Seconds(Clock::now() - start) : -1;
}

}  // namespace

int main() {
  const auto root =
      std::filesystem::temp_directory_path() / ("vevove-bench-" + std::to_string(::getpid()));
  setenv("LORVANE_MACHINE", (root / "machine").c_str(), 1);
  fs::Machine::ResetCurrent();
  const std::string winFolder = "C:\\Program Files\\Bench";
  const auto host = *fs::Machine::Current().HostPath(winFolder);

  // Rounds of both, one after the other, so that both see the machine's load alike; the best
  // round of each counts.
  constexpr int kRounds = 3;
  double removal = 1e9, rmRf = 1e9, required = 1e9;
  bool clean = true;
  for (int round = 0; round < kRounds; ++round) {
    MakeTree(host, winFolder, true);
    QuietView view;
    const auto protectedFolders = vevove::ProtectedFolders::OfMachine();
    vevove::UninstallSettings settings;
    const auto start = Clock::now();
    vevove::RemovalSequence sequence(settings, winFolder + "\\setup.log", view, nullptr,
                                     protectedFolders);
    const auto outcome = sequence.Run();
    removal = std::min(removal, Seconds(Clock::now() - start));
    clean = clean && outcome.kind == vevove::RemovalOutcome::Kind::Complete &&
            !std::filesystem::exists(host);

    MakeTree(host, winFolder, false);
    rmRf = std::min(rmRf, bench::TimeProgram({"/bin/rm", "-rf", host.string()}));
    MakeTree(host, winFolder, true);
    required = std::min(required, RunRequiredSteps(host));
  }
  std::filesystem::remove_all(root);

  std::printf(
      "files: %d, best of %d rounds\nremoval sequence: %.3f s%s\nrm -rf: %.3f s\n"
      "its required steps alone (stat, stat, open, lock, unlink, close): %.3f s\n"
      "ratio to rm -rf: %.2f (goal <= 1.5); to the required steps: %.2f\n",
      kFolders * kFilesPerFolder, kRounds, removal, clean ? "" : " (NOT complete)", rmRf, required,
      rmRf > 0 ? removal / rmRf : 0.0, required > 0 ? removal / required : 0.0);
  return clean ? 0 : 1;
}
