// setup: the setup wizard. The running program is the package: it reads its own tail.
#include "platform/fs/Files.h"
#include "setup/core/CSetupApp.h"

int main(int argc, char** argv) {
  lorvane::fs::HoldRunningProgram();
  lorvane::setup::CSetupApp app(lorvane::fs::ModuleFileName());
  return app.Run(argc, argv);
}
