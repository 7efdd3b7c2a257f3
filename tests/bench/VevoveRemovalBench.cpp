// Removal of 10,000 installed files by the uninstaller's removal sequence, against rm -rf of
// the same tree, in one run. Prints both times and their ratio.
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fs/Machine.h"
#include "tests/vevove/QuietUninstallView.h"
#include "vevove/ProtectedFolders.h"
#include "vevove/RemovalSequence.h"

extern char** environ;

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

double RunRmRf(const std::filesystem::path& folder) {
  std::string rm = "/bin/rm", flags = "-rf", path = folder.string();
  char* argv[] = {rm.data(), flags.data(), path.data(), nullptr};
  const auto start = Clock::now();
  pid_t pid = -1;
  if (posix_spawn(&pid, rm.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return Seconds(Clock::now() - start);
}

}  // namespace

int main() {
  const auto root = std::filesystem::temp_directory_path() /
                    ("vevove-bench-" + std::to_string(::getpid()));
  setenv("LORVANE_MACHINE", (root / "machine").c_str(), 1);
  fs::Machine::ResetCurrent();
  const std::string winFolder = "C:\\Program Files\\Bench";
  const auto host = *fs::Machine::Current().HostPath(winFolder);

  MakeTree(host, winFolder, true);
  QuietView view;
  const auto protectedFolders = vevove::ProtectedFolders::OfMachine();
  vevove::UninstallSettings settings;
  const auto start = Clock::now();
  vevove::RemovalSequence sequence(settings, winFolder + "\\setup.log", view, nullptr,
                                   protectedFolders);
  const auto outcome = sequence.Run();
  const double removal = Seconds(Clock::now() - start);
  const bool clean = outcome.kind == vevove::RemovalOutcome::Kind::Complete &&
                     !std::filesystem::exists(host);

  MakeTree(host, winFolder, false);
  const double rmRf = RunRmRf(host);
  std::filesystem::remove_all(root);

  std::printf("files: %d\nremoval sequence: %.3f s%s\nrm -rf: %.3f s\nratio: %.1f\n",
              kFolders * kFilesPerFolder, removal, clean ? "" : " (NOT complete)", rmRf,
              rmRf > 0 ? removal / rmRf : 0.0);
  return clean ? 0 : 1;
}
