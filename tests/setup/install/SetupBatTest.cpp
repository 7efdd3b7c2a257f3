#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/PathFolders.h"
#include "platform/text/Gbk.h"
#include "setup/install/UninstallerDeployment.h"
#include "tests/setup/support/OkQuestioner.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using text::Sys;

// setup.bat runs through the machine's .bat association (the host's shell), so its text is a
// shell script. It writes its marker into the working folder only after a pause.
constexpr std::string_view kBatch = "sleep 0.5\necho ran > marker.txt\n";

class RunSetupBatTest : public ::testing::Test {
 protected:
  void Run() {
    SetupSettings settings;
    test::OkQuestioner questions;
    InstallContext context{
        settings, "C:\\setup.exe", {"C:\\WINDOWS", "C:\\WINDOWS\\system32", kInstall}, questions};
    RunSetupBat(context);
  }
  std::filesystem::path Host(std::string_view winPath) {
    return machine.Host(text::GbkToUtf8(winPath));
  }

  const std::string kInstall = Sys("C:\\Program Files\\演示\\");
  test::TestMachine machine;
};

TEST_F(RunSetupBatTest, RunsInTheInstallFolderAndIsWaitedFor) {
  CreatePathFolders(kInstall);
  test::TestMachine::WriteHostFile(Host(kInstall + "setup.bat"), kBatch);
  Run();
  EXPECT_EQ(test::TestMachine::ReadHostFile(Host(kInstall + "marker.txt")), "ran\n");
}

TEST_F(RunSetupBatTest, OneInASubfolderIsNotRun) {
  CreatePathFolders(kInstall + "tools\\");
  test::TestMachine::WriteHostFile(Host(kInstall + "tools\\setup.bat"), "echo ran > marker.txt\n");
  Run();
  EXPECT_FALSE(std::filesystem::exists(Host(kInstall + "tools\\marker.txt")));
  EXPECT_FALSE(std::filesystem::exists(Host(kInstall + "marker.txt")));
}

TEST_F(RunSetupBatTest, NoBatchFileOrNoFolderIsPassedOver) {
  Run();  // the install folder does not exist
  CreatePathFolders(kInstall);
  Run();
  EXPECT_TRUE(std::filesystem::is_empty(Host(kInstall)));
}

}  // namespace
}  // namespace lorvane::setup
