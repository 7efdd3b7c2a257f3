// mkpackage: builds setup packages from a manifest and reads them back.
#include "tools/cli/Tool.h"
#include "tools/mkpackage/Commands.h"

namespace lorvane::mkpackage {
namespace {

const cli::Command* const kCommands[] = {
    &BuildCommand(), &ShowCommand(), &CatCommand(), &ExtractCommand(), &VerifyCommand(),
};

const cli::Tool kTool{"mkpackage", "Builds setup packages from a manifest and reads them back.",
                      kCommands};

}  // namespace
}  // namespace lorvane::mkpackage

int main(int argc, char** argv) {
  return lorvane::cli::RunTool(lorvane::mkpackage::kTool, argc, argv);
}
