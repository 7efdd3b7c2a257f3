/*
 * Prints what the current machine consists of, after making sure its registry can be opened. Run
 * takes the machine first, then opens the registry, and prints to standard output once that has
 * worked, so a registry failure gives an error and no partial listing.
 */
#include <iostream>

#include "platform/fs/Machine.h"
#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "tools/lorvane-machine/Command.h"
#include "tools/lorvane-machine/MachineFolders.h"

namespace lorvane::machine_tool {
namespace {

int Run(const cli::Arguments&) {
  const fs::Machine& machine = fs::Machine::Current();
  // A new machine's registry holds the default associations (.bat); make it now, not on the
  // first program's first registry call.
  registry::Registry reg = registry::Registry::Current();
  if (!reg.OpenKey(registry::Root::ClassesRoot, "")) return cli::Fail("init", reg.LastError());
  std::cout << "machine: " << machine.Root().string() << "\n"
            << "registry: " << reg.File().string() << "\n"
            << "user: " << text::GbkToUtf8(machine.UserName()) << "\n";
  // Host folders go out as they are, while names that come from the machine in GBK are converted
  // to UTF-8.
  for (const auto& [letter, drive] : machine.Drives())
    std::cout << letter << ": " << fs::DriveTypeName(drive.type) << " " << drive.hostFolder.string()
              << "\n";
  // A name without a folder still gets its line, with nothing after the colon.
  for (std::string_view name : kFolderNames)
    std::cout << name << ": " << text::GbkToUtf8(NamedFolder(machine, name).value_or("")) << "\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& InitCommand() {
  static const cli::Command command{
      "init",
      "",
      "creates the machine if needed and prints its drives and folders",
      "Prints the machine folder, its registry file, the profile's user, one line per drive\n"
      "(letter, type, host folder) and one line per named folder (its Windows path).\n",
      {.minArgs = 0, .maxArgs = 0},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
