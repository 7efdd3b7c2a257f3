/*
 * Lists the shortcuts below the user profile together with what they start. ProfileLinks gathers
 * sorted Windows paths, then Run loads the links one by one, resolves the target through
 * LinkTarget and prints it with the link's arguments. A link that cannot be loaded or resolved
 * gets a note in the listing and does not change the exit status.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/fs/Machine.h"
#include "platform/shell/ShellLink.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/LinkTarget.h"

namespace lorvane::machine_tool {
namespace {

// The .lnk files below the profile (desktop, Start menu, Quick Launch), by Windows path. Links
// to folders are not followed.
std::vector<std::string> ProfileLinks(const fs::Machine& machine) {
  std::vector<std::string> links;
  const auto profile = machine.HostPath(machine.ProfileFolder());
  if (!profile) return links;
  std::error_code ec;
  // The error_code overloads keep the walk from throwing; an error in opening or advancing ends
  // it, and the links found so far are kept.
  for (std::filesystem::recursive_directory_iterator it(*profile, ec), end; !ec && it != end;
       it.increment(ec)) {
    // is_regular_file follows symbolic links, so a link to a file needs the second test to be left
    // out.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const auto win = machine.WinPath(it->path());
    if (win && IsLinkPath(*win)) links.push_back(*win);
  }
  // Directory iteration has no defined order; sorting keeps the output stable between runs.
  std::sort(links.begin(), links.end());
  return links;
}

int Run(const cli::Arguments&) {
  for (const std::string& path : ProfileLinks(fs::Machine::Current())) {
    std::cout << text::GbkToUtf8(path) << "\n";
    const auto link = shell::LoadShellLink(path);
    const auto target = link ? LinkTarget(*link, path) : std::nullopt;
    if (!target) {
      std::cout << "  (unreadable or without a target)\n";
      continue;
    }
    std::cout << "  -> " << text::GbkToUtf8(*target);
    // Reaching this line means target is set, which needs a loaded link, so link can be
    // dereferenced.
    if (link->arguments && !link->arguments->empty())
      std::cout << " " << text::GbkToUtf8(*link->arguments);
    std::cout << "\n";
  }
  return cli::kExitOk;
}

}  // namespace

const cli::Command& LinksCommand() {
  static const cli::Command command{
      "links",
      "",
      "lists the machine's shortcuts and what they start",
      "Every .lnk file of the user profile (desktop, Start menu, Quick Launch), one a line as a\n"
      "Windows path, with the target and arguments it names on the next line. Start one with\n"
      "lorvane-machine open.\n",
      {.minArgs = 0, .maxArgs = 0},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
