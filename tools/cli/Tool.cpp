/*
 * Turns a program's arguments into one command run and an exit status. RunTool answers the general
 * help and version requests itself, looks up the command and hands the remaining arguments to
 * RunCommand, which parses them, prints the command's help or calls its run function. A command
 * with actions calls RunAction from there, which goes through RunCommand a second time with a
 * longer path. Exceptions become messages on standard error, headed by the tool name that RunTool
 * stores first.
 */
#include "tools/cli/Tool.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <vector>

namespace lorvane::cli {
namespace {

// The running tool's name, for every message: one tool runs per process.
std::string_view gToolName = "tool";

// Command heads longer than this put their summary on the next line.
constexpr std::size_t kSummaryColumn = 30;

constexpr std::string_view kExitStatusText =
    "exit status: 0 done, 1 failed (a message on standard error says why), 2 bad usage.\n";

std::string UsageLine(std::string_view path, std::string_view usage) {
  std::string line = "usage: " + std::string(gToolName) + " " + std::string(path);
  if (!usage.empty()) line += " " + std::string(usage);
  return line + "\n";
}

void PrintToolHelp(const Tool& tool, std::ostream& out) {
  out << UsageLine("COMMAND", "[ARGS...]") << tool.about << "\n\ncommands:\n";
  for (const Command* command : tool.commands) {
    std::string head = "  " + std::string(command->name);
    if (!command->usage.empty()) head += " " + std::string(command->usage);
    // The 2 keeps a gap before the summary: a head of 28 characters still shares its line, one of
    // 29 (29 + 2 = 31) gets a line of its own. The cleared head is then padded to 30 blanks, so
    // the summaries line up either way.
    if (head.size() + 2 > kSummaryColumn) {
      out << head << "\n";
      head.clear();
    }
    head.resize(kSummaryColumn, ' ');
    out << head << command->summary << "\n";
  }
  out << "\n'" << gToolName << " COMMAND --help' describes one command; --version prints the "
      << "version.\n"
      << kExitStatusText;
}

void PrintCommandHelp(const Command& command, std::string_view path) {
  std::cout << UsageLine(path, command.usage) << command.summary << "\n";
  if (!command.help.empty()) std::cout << "\n" << command.help;
}

// "<tool>: <what>: <why>" and the usage line, on standard error.
int BadUsage(std::string_view what, std::string_view why, std::string_view usageLine) {
  std::cerr << gToolName << ": " << what << ": " << why << "\n" << usageLine;
  return kExitUsage;
}

const Command* Find(std::span<const Command* const> commands, std::string_view name) {
  const auto found = std::find_if(commands.begin(), commands.end(),
                                  [&](const Command* command) { return command->name == name; });
  return found == commands.end() ? nullptr : *found;
}

int RunCommand(const Command& command, std::string_view path, std::span<const std::string> args) {
  // UsageError is a std::exception too, so its handler has to come first; otherwise bad usage
  // would end with kExitFailed. Parsing is inside the block so that its errors also get the usage
  // line.
  try {
    const Arguments line = ParseArguments(args, command.syntax);
    if (line.help) {
      PrintCommandHelp(command, path);
      return kExitOk;
    }
    return command.run(line);
  } catch (const UsageError& error) {
    return BadUsage(path, error.what(), UsageLine(path, command.usage));
  } catch (const std::exception& error) {
    return Fail(path, error.what());
  }
}

}  // namespace

int RunTool(const Tool& tool, int argc, char** argv) {
  gToolName = tool.name;
  // argc can be 0, and argv + 1 would then lie past argv + argc; std::min keeps the range valid
  // and empty.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  if (args.empty()) {
    PrintToolHelp(tool, std::cerr);
    return kExitUsage;
  }
  const std::string& name = args[0];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintToolHelp(tool, std::cout);
    return kExitOk;
  }
  if (name == "--version") {
    std::cout << tool.name << " " << LORVANE_VERSION << "\n";
    return kExitOk;
  }
  const Command* command = Find(tool.commands, name);
  if (!command) return BadUsage(name, "unknown command", UsageLine("COMMAND", "[ARGS...]"));
  return RunCommand(*command, name, std::span(args).subspan(1));
}

int RunAction(std::string_view parent, std::span<const Command* const> actions,
              std::span<const std::string> args) {
  const Command* action = args.empty() ? nullptr : Find(actions, args[0]);
  // Meant for the RunCommand that is running the parent command, which adds the parent's usage
  // line.
  if (!action) throw UsageError(args.empty() ? "no action given" : "unknown action " + args[0]);
  // The path becomes "reg export", for example, so the action's help and messages show both words.
  return RunCommand(*action, std::string(parent) + " " + args[0], args.subspan(1));
}

int Fail(std::string_view what, std::string_view why) {
  std::cerr << gToolName << ": " << what << ": " << why << "\n";
  return kExitFailed;
}

}  // namespace lorvane::cli
