/*
 * Runs a program with a prepared environment and collects its UI log. The script is written to a
 * file in dir, its path and the log's path are passed in environment variables, and the log is
 * read back once RunProgram has returned. All files have fixed names, so two runs at the same time
 * need different folders.
 */
#include "tests/support/AutomatedRun.h"

#include <cstdlib>
#include <fstream>

namespace lorvane::test {
namespace {

// Offscreen, unless the tests run on a display (scripts/display-test.sh sets xcb).
std::string Platform() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // A variable that is set but empty counts as unset.
  return platform && *platform ? platform : "offscreen";
}

}  // namespace

std::filesystem::path AutomatedUiLog(const std::filesystem::path& dir) { return dir / "ui.log"; }

AutomatedRun RunAutomated(const std::filesystem::path& dir, const std::string& program,
                          const std::vector<std::string>& script,
                          const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& env) {
  std::ofstream lines(dir / "script.txt");
  for (const std::string& line : script) lines << line << '\n';
  // Closing flushes the script to disk before the program starts to read it.
  lines.close();
  // The automation appends to its log.
  std::filesystem::remove(AutomatedUiLog(dir));
  std::filesystem::create_directories(dir / "xdg");
  // Qt expects the runtime folder to be accessible to its owner only.
  std::filesystem::permissions(dir / "xdg", std::filesystem::perms::owner_all);
  std::map<std::string, std::string> all = {{"LORVANE_UI_SCRIPT", (dir / "script.txt").string()},
                                            {"LORVANE_UI_LOG", AutomatedUiLog(dir).string()},
                                            {"QT_QPA_PLATFORM", Platform()},
                                            {"QT_LOGGING_RULES", "default.warning=false"},
                                            {"XDG_RUNTIME_DIR", (dir / "xdg").string()}};
  // insert keeps entries that already exist, so env can add variables but cannot replace the five
  // set above.
  all.insert(env.begin(), env.end());
  AutomatedRun run;
  run.result = RunProgram(program, args, all);
  // If the program wrote no log, the stream fails to open and run.log stays empty.
  std::ifstream in(AutomatedUiLog(dir));
  for (std::string line; std::getline(in, line);) run.log.push_back(line);
  return run;
}

}  // namespace lorvane::test
