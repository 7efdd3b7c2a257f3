/*
 * Implements the show command: Run reads the script of one package and prints its settings either
 * as a short summary or as the full JSON. ShowCommand hands out the description that ties the
 * name, help text and accepted arguments to Run.
 */
#include <iostream>

#include "platform/text/Gbk.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"
#include "tools/mkpackage/ScriptWords.h"
#include "tools/mkpackage/SettingsJson.h"

namespace lorvane::mkpackage {

namespace {

void PrintSummary(const setup::SetupSettings& s) {
  std::cout << "productName: " << text::GbkToUtf8(s.productName.View()) << "\n";
  const auto entries = s.fileList.Entries();
  std::cout << "files: " << entries.size() << "\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const setup::FileEntry& e = entries[i];
    // Prints a path such as INSTALL_FOLDER\docs\a.txt; an empty subfolder is left out with its
    // separator, so no double backslash appears.
    std::cout << "  " << i << "  " << WordOf(kFolderKindWords, e.folderKind) << "\\";
    if (!e.subfolder.Empty()) std::cout << text::GbkToUtf8(e.subfolder.View()) << "\\";
    std::cout << text::GbkToUtf8(e.name.View()) << "  " << e.storedLength << " bytes"
              << (e.compressed ? " compressed" : "") << "\n";
  }
}

int Run(const cli::Arguments& line) {
  // Relies on minArgs = 1 in the command below for the first argument to exist.
  const std::string& path = line.positional[0];
  // Opening and reading both happen inside the try, so a PackageFault from either ends as a
  // message with the path and a failing exit status.
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    if (line.Has("--json")) {
      std::cout << DumpJson(SettingsToJson(script.settings)) << "\n";
    } else {
      PrintSummary(script.settings);
    }
    return cli::kExitOk;
  } catch (const PackageFault& fault) {
    return cli::Fail(path, fault.what());
  }
}

}  // namespace

const cli::Command& ShowCommand() {
  static const cli::Command command{
      "show",
      "PACKAGE [--json]",
      "prints the package's settings and file list",
      "Reads the package as setup does and prints its file list; with --json, every setting\n"
      "under its own name (texts in UTF-8) and the file list with every entry field.\n",
      {.minArgs = 1, .maxArgs = 1, .flagOptions = {"--json"}},
      Run};
  return command;
}

}  // namespace lorvane::mkpackage
