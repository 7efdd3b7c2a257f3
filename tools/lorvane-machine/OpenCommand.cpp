/*
 * Starts a program, document or shortcut named by a Windows path. Run converts the arguments to
 * GBK, works out file, parameters, folder and show state, and hands the four to shell::Execute.
 * For a .lnk path these are first replaced by what the shortcut holds, so both cases end in the
 * same call.
 */
#include <string>

#include "platform/shell/CommandLine.h"
#include "platform/shell/Execute.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/LinkTarget.h"

namespace lorvane::machine_tool {
namespace {

// The folder of a Windows path, without its trailing backslash.
std::string FolderOf(std::string_view winPath) {
  // In GBK the second byte of a character can equal a backslash, so a plain byte search could cut
  // a character in half. "C:\A\b.exe" gives "C:\A"; a path without a backslash gives an empty
  // folder.
  const std::size_t slash = text::FindLast(winPath, '\\');
  return std::string(slash == std::string_view::npos ? std::string_view()
                                                     : winPath.substr(0, slash));
}

int Run(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  std::vector<std::string> gbk;
  for (const std::string& arg : args) {
    auto converted = text::TryUtf8ToGbk(arg);
    if (!converted) return cli::Fail(arg, kNotGbk);
    gbk.push_back(std::move(*converted));
  }
  // The command's minArgs of 1 guarantees gbk[0]; with no further arguments the range joined below
  // is empty.
  std::string file = gbk[0];
  std::string parameters = shell::JoinCommandLine({gbk.begin() + 1, gbk.end()});
  std::string folder = FolderOf(file);
  int show = shell::kSwShowNormal;
  if (IsLinkPath(file)) {
    // A shortcut starts its target with its own arguments (and any given here after them) in
    // its working folder, as a double click on it does.
    const auto link = shell::LoadShellLink(file);
    if (!link) return cli::Fail(args[0], "not a shortcut that can be read");
    const auto target = LinkTarget(*link, file);
    if (!target) return cli::Fail(args[0], "the shortcut names no target");
    const std::string own = link->arguments.value_or("");
    // The shortcut's own arguments come first: own "-a" and given "b" make "-a b". The space is
    // added only when both are present.
    parameters = own.empty() ? parameters : parameters.empty() ? own : own + " " + parameters;
    // Without a working folder in the link, the target's folder is used, not the folder the .lnk
    // file lies in.
    folder = link->workingDir.value_or(FolderOf(*target));
    show = static_cast<int>(link->EffectiveShowCommand());
    // One level is resolved here: a target that is itself a .lnk path goes to Execute as it is.
    // From here on, an error message names the target.
    file = *target;
  }
  if (!shell::Execute(file, parameters, folder, show))
    return cli::Fail(text::GbkToUtf8(file), "cannot be opened");
  return cli::kExitOk;
}

}  // namespace

const cli::Command& OpenCommand() {
  static const cli::Command command{
      "open",
      "WINPATH [ARGS...]",
      "opens a program, document or shortcut as a double click would",
      "WINPATH is an absolute Windows path in UTF-8. A program (a program of the project or a\n"
      "host executable) is started with ARGS; a document is opened by the program its type is\n"
      "associated with in the machine's registry; a .lnk shortcut starts its target with its\n"
      "arguments (then ARGS) in its working folder. The working folder is otherwise the folder\n"
      "of WINPATH. The command does not wait for what it started.\n"
      "Example: lorvane-machine open 'C:\\Program Files\\Lorvane\\vevove.exe'\n",
      {.minArgs = 1, .maxArgs = 64, .verbatimAfterFirst = true},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
