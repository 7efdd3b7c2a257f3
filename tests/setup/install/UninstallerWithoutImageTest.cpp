// Built into a binary that carries no resource "EXE" 138.
#include <gtest/gtest.h>

#include "common/PathFolders.h"
#include "platform/fs/Files.h"
#include "platform/res/Resources.h"
#include "setup/install/UninstallerDeployment.h"
#include "tests/setup/support/OkQuestioner.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

// With no image to write, WriteUninstaller has to fail without touching the uninstaller already
// installed, so a failed setup does not destroy a working one.
TEST(WriteUninstallerWithoutImageTest, FailsAndLeavesTheOldFile) {
  // A missing resource shows up as an empty result. If this binary did carry the image, the
  // failure expected below would not arise.
  ASSERT_TRUE(res::LoadResourceBytes(kUninstallerResourceId, kUninstallerResourceType).empty());
  test::TestMachine machine;
  const std::string install = "C:\\Program Files\\Demo\\";
  CreatePathFolders(install);
  test::TestMachine::WriteHostFile(machine.Host(install + "vevove.exe"), "old");
  SetupSettings settings;
  test::OkQuestioner questions;
  InstallContext context{
      settings, "C:\\setup.exe", {"C:\\WINDOWS", "C:\\WINDOWS\\system32", install}, questions};
  EXPECT_FALSE(WriteUninstaller(context));
  EXPECT_EQ(test::TestMachine::ReadHostFile(machine.Host(install + "vevove.exe")), "old");
}

}  // namespace
}  // namespace lorvane::setup
