#include "platform/shell/Execute.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/Machine.h"
#include "platform/shell/ChildProcess.h"
#include "platform/shell/CommandLine.h"
#include "platform/shell/FileAssociation.h"
#include "platform/shell/HostProgram.h"
#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

struct Launch {
  std::filesystem::path program;
  std::vector<std::string> argv;
  std::vector<std::string> environment;
};

// The text after the last dot of the path's last component; empty without one.
std::string_view ExtensionOf(std::string_view winPath) {
  const std::size_t slash = text::FindLast(winPath, '\\');
  const std::string_view name =
      slash == std::string_view::npos ? winPath : winPath.substr(slash + 1);
  const std::size_t dot = text::FindLast(name, '.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
}

// One pass over a command argument, so a document name holding "%1" or "%L" is never read
// again as a placeholder.
std::string Substitute(std::string_view arg, std::string_view document, bool& named) {
  std::string out;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    if (arg[i] == '%' && i + 1 < arg.size() && (arg[i + 1] == '1' || arg[i + 1] == 'L')) {
      out += document;
      named = true;
      ++i;
    } else {
      out += arg[i];
    }
  }
  return out;
}

// Host programs take UTF-8 arguments, as host file names are.
void AppendArguments(std::vector<std::string>& argv, std::string_view parameters) {
  for (const std::string& arg : SplitCommandLine(parameters)) argv.push_back(text::GbkToUtf8(arg));
}

std::optional<Launch> DirectLaunch(const std::filesystem::path& host, std::string_view parameters) {
  Launch launch{host, {host.string()}, {}};
  AppendArguments(launch.argv, parameters);
  launch.environment.push_back(std::string(kCommandLineVariable) + "=" +
                               text::GbkToUtf8(parameters));
  return launch;
}

std::optional<std::filesystem::path> HostProgramAt(std::string_view winPath) {
  auto program = fs::Machine::Current().HostPath(winPath);
  if (!program || !PrepareHostProgram(*program)) return std::nullopt;
  return program;
}

// A program path written without quotes may hold blanks ("C:\Program Files\App\app.exe %1"):
// as CreateProcess reads such a command, words are joined up to each blank in turn until they
// name a program; the rest of the command gives the arguments that follow it in tokens.
std::optional<std::filesystem::path> ProgramWithBlanks(std::string_view command,
                                                       std::vector<std::string>& tokens) {
  if (command.starts_with('"')) return std::nullopt;
  for (std::size_t blank = command.find(' '); blank != std::string_view::npos;
       blank = command.find(' ', blank + 1)) {
    const std::string_view name = command.substr(0, command.find(' ', blank + 1));
    if (name.find('"') != std::string_view::npos) return std::nullopt;
    if (auto program = HostProgramAt(name)) {
      tokens = SplitCommandLine(command.substr(name.size()));
      tokens.insert(tokens.begin(), std::string(name));
      return program;
    }
  }
  return std::nullopt;
}

// The associated command of a document, its program a Windows path: "%1" and "%L" become the
// document's host path (appended when the command names neither), an argument "%*" the
// parameters. Each stays one argument, whatever it holds.
std::optional<Launch> AssociatedLaunch(std::string_view winPath, const std::filesystem::path& host,
                                       std::string_view parameters) {
  auto command = AssociatedCommand(ExtensionOf(winPath));
  if (!command) return std::nullopt;
  std::vector<std::string> tokens = SplitCommandLine(*command);
  if (tokens.empty()) return std::nullopt;
  auto program = HostProgramAt(tokens[0]);
  if (!program) program = ProgramWithBlanks(*command, tokens);
  if (!program) return std::nullopt;
  Launch launch{*program, {program->string()}, {}};
  bool named = false;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (tokens[i] == "%*") {
      AppendArguments(launch.argv, parameters);
      continue;
    }
    launch.argv.push_back(Substitute(text::GbkToUtf8(tokens[i]), host.string(), named));
  }
  if (!named) launch.argv.push_back(host.string());
  return launch;
}

}  // namespace

bool Execute(std::string_view file, std::string_view parameters, std::string_view workingFolder,
             int /*showCommand*/, bool wait) {
  const fs::Machine& machine = fs::Machine::Current();
  auto host = machine.HostPath(file);
  std::error_code ec;
  if (!host || !std::filesystem::exists(*host, ec)) return false;
  std::filesystem::path folder;
  if (!workingFolder.empty()) {
    auto hostFolder = machine.HostPath(workingFolder);
    if (!hostFolder) return false;
    folder = *hostFolder;
  }
  auto launch = PrepareHostProgram(*host) ? DirectLaunch(*host, parameters)
                                          : AssociatedLaunch(file, *host, parameters);
  if (!launch) return false;
  auto child = ChildProcess::Start(launch->program, launch->argv, folder, launch->environment);
  if (!child) return false;
  if (wait) child->Wait();
  return true;
}

}  // namespace lorvane::shell
