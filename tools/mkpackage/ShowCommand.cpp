#include <iostream>

#include "platform/text/Gbk.h"
#include "tools/mkpackage/CommandLine.h"
#include "tools/mkpackage/Commands.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageScript.h"
#include "tools/mkpackage/ScriptWords.h"
#include "tools/mkpackage/SettingsJson.h"
#include "tools/mkpackage/Usage.h"

namespace lorvane::mkpackage {

namespace {

void PrintSummary(const setup::SetupSettings& s) {
  std::cout << "productName: " << text::GbkToUtf8(s.productName.View()) << "\n";
  const auto entries = s.fileList.Entries();
  std::cout << "files: " << entries.size() << "\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const setup::FileEntry& e = entries[i];
    std::cout << "  " << i << "  " << WordOf(kFolderKindWords, e.folderKind) << "\\";
    if (!e.subfolder.Empty()) std::cout << text::GbkToUtf8(e.subfolder.View()) << "\\";
    std::cout << text::GbkToUtf8(e.name.View()) << "  " << e.storedLength << " bytes"
              << (e.compressed ? " compressed" : "") << "\n";
  }
}

}  // namespace

int RunShow(std::span<const std::string> args) {
  const CommandLine line = ParseCommandLine(args, {}, {"--json"}, 1);
  if (line.help) {
    std::cout << kShowUsage;
    return kExitOk;
  }
  const std::string& path = line.positional[0];
  try {
    PackageFile package(path);
    const PackageScript script = ReadPackageScript(package);
    if (line.Has("--json")) {
      std::cout << DumpJson(SettingsToJson(script.settings)) << "\n";
    } else {
      PrintSummary(script.settings);
    }
    return kExitOk;
  } catch (const PackageFault& fault) {
    return Fail(path + ": " + fault.what());
  }
}

}  // namespace lorvane::mkpackage
