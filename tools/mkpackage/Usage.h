/*
 * Holds the help texts as compile-time constants, one for the program and one for each sub-command
 * it lists. Each text ends with a line break and carries its own alignment, so it can be printed
 * as it stands.
 */
#pragma once
// Help texts of mkpackage and its sub-commands.
#include <string_view>

namespace lorvane::mkpackage {

// The command list repeats the argument forms of the texts below, so a changed option has to be
// changed in both places. Brackets mark what may be left out: build needs -o but not --stub.
inline constexpr std::string_view kMainUsage =
    "usage: mkpackage COMMAND ...\n"
    "\n"
    "Builds setup packages from a manifest and reads them back.\n"
    "\n"
    "commands:\n"
    "  build MANIFEST -o PACKAGE [--stub PATH]  build a package from a TOML manifest\n"
    "  show PACKAGE [--json]                    print the package's settings and file list\n"
    "  cat PACKAGE INDEX                        write entry INDEX's bytes to standard output\n"
    "  extract PACKAGE DIR                      write every entry and picture below DIR\n"
    "  verify PACKAGE                           check the package; exit 1 naming a fault\n"
    "\n"
    "'mkpackage COMMAND --help' describes one command. Exit status: 0 success, 1 bad input,\n"
    "2 bad usage.\n";

inline constexpr std::string_view kBuildUsage =
    "usage: mkpackage build MANIFEST -o PACKAGE [--stub PATH]\n"
    "\n"
    "Writes PACKAGE: the stub, the pictures, the icon and the files the TOML manifest names,\n"
    "the scrambled setup script and the trailer. Files marked compressed are stored as HGLZ\n"
    "streams. Host files are named relative to the manifest. The stub defaults to the setup\n"
    "program beside mkpackage.\n"
    "\n"
    "  -o PACKAGE    the package to write (replaced only when the build succeeds)\n"
    "  --stub PATH   the setup program to put in front of the payload\n";

// The description has the same wording as the one in ShowCommand.cpp; keep the two alike.
inline constexpr std::string_view kShowUsage =
    "usage: mkpackage show PACKAGE [--json]\n"
    "\n"
    "Reads the package as setup does and prints its file list; with --json, every setting\n"
    "under its own name (texts in UTF-8) and the file list with every entry field.\n";

// INDEX counts from 0, as do the numbers that the show summary prints before the files.
inline constexpr std::string_view kCatUsage =
    "usage: mkpackage cat PACKAGE INDEX\n"
    "\n"
    "Writes the bytes setup would place for file entry INDEX (0 is the first) to standard\n"
    "output, decompressing a compressed entry.\n";

// An entry a.txt of kind INSTALL_FOLDER with subfolder docs is thus named
// DIR/INSTALL_FOLDER/docs/a.txt.
inline constexpr std::string_view kExtractUsage =
    "usage: mkpackage extract PACKAGE DIR\n"
    "\n"
    "Writes every file entry below DIR as FOLDER_KIND/subfolder/name (INSTALL_FOLDER,\n"
    "WINDOWS_FOLDER or SYSTEM_FOLDER), and the pictures and icon below DIR/PICTURES.\n";

// The description is also given in VerifyCommand.cpp, whose Run prints the one line per fault
// promised here.
inline constexpr std::string_view kVerifyUsage =
    "usage: mkpackage verify PACKAGE\n"
    "\n"
    "Checks the trailer, the script block and its rows, every payload range and every\n"
    "compressed stream. Exit 0 when the package is sound, else 1 with one line per fault.\n";

}  // namespace lorvane::mkpackage
