/*
 * Implements the command that maps a drive letter of the machine to a host folder. Run checks
 * letter, folder and type in turn and calls SetDrive only when all three are good, so a refused
 * call changes no drive.
 */
#include <iostream>

#include "platform/fs/Machine.h"
#include "tools/lorvane-machine/Command.h"

namespace lorvane::machine_tool {
namespace {

// "D" or "D:", either case.
std::optional<char> ParseLetter(std::string_view text) {
  // "d:" loses its colon and becomes 'D'; "D:\" has three characters and is refused, as is "1",
  // which is no letter.
  if (text.size() == 2 && text[1] == ':') text.remove_suffix(1);
  if (text.size() != 1) return std::nullopt;
  const char c =
      text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
  if (c < 'A' || c > 'Z') return std::nullopt;
  return c;
}

int Run(const cli::Arguments& line) {
  const std::vector<std::string>& args = line.positional;
  const auto letter = ParseLetter(args[0]);
  if (!letter) return cli::Fail(args[0], "not a drive letter");
  std::error_code ec;
  if (!std::filesystem::is_directory(args[1], ec))
    return cli::Fail(args[1], ec ? ec.message() : "not a folder");
  const auto type = fs::ParseDriveType(args[2]);
  if (!type)
    return cli::Fail(args[2], "not a drive type (fixed, removable, remote, cdrom, ramdisk)");
  // Stores an absolute path with links resolved, so the drive does not depend on the directory the
  // tool was started in.
  const auto folder = std::filesystem::canonical(args[1]);
  fs::Machine::Current().SetDrive(*letter, folder, *type);
  std::cout << *letter << ": " << fs::DriveTypeName(*type) << " " << folder.string() << "\n";
  return cli::kExitOk;
}

}  // namespace

const cli::Command& DriveCommand() {
  static const cli::Command command{
      "drive",
      "LETTER HOSTDIR TYPE",
      "adds or replaces a drive of the machine",
      "LETTER is A to Z (D or D:), HOSTDIR an existing host folder, TYPE one of fixed,\n"
      "removable, remote, cdrom, ramdisk. The drive is saved in the machine's machine.toml;\n"
      "a letter that is not listed there has no drive.\n",
      {.minArgs = 3, .maxArgs = 3},
      Run};
  return command;
}

}  // namespace lorvane::machine_tool
