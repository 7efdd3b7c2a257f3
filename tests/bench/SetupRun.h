#pragma once
// setup run as a process for the benchmarks: offscreen, walked by an automation script, its
// log read from a FIFO as the lines come so that each is timed from the start of the process.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lorvane::bench {

struct SetupRun {
  int status = -1;                       // exit status; -1 when it did not exit normally
  double seconds = 0;                    // start to exit
  std::map<std::string, double> seenAt;  // each log line's first arrival, s after the start
  long maxRssKiB = 0;                    // peak resident memory of the process
};

// Runs package (a host path) in the machine `machine` with the script's lines; `work` is a
// folder for the script, the FIFO and the runtime directory.
SetupRun RunSetup(const std::string& package, const std::vector<std::string>& script,
                  const std::filesystem::path& work, const std::filesystem::path& machine);

// Seconds a host program takes with these arguments (its output discarded); -1 when it fails.
double TimeProgram(const std::vector<std::string>& argv);

// The script that walks the wizard with its defaults: accept, the proposed folder, Finish.
std::vector<std::string> DefaultWalk();

// Builds a package with mkpackage from manifest (setup as stub); false on failure.
bool BuildPackage(const std::filesystem::path& manifest, const std::filesystem::path& package);

}  // namespace lorvane::bench
