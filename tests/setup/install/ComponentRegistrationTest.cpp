/*
 * Checks which paths count as components to register and what registering one returns. The fixture
 * copies real built modules onto the test machine's C: drive and names a log file in
 * SHELL_TEST_MODULE_LOG, so a test sees from the log whether a module's function ran as well as
 * what RegisterComponent returned.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "setup/install/ComponentRegistration.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::TestMachine;

// In C:\my.dll\readme the last dot sits in a folder name, so what follows it is "dll\readme" and
// does not match.
TEST(IsComponentPathTest, LastDotDecides) {
  const struct {
    std::string path;
    bool component;
  } cases[] = {
      {"C:\\App\\a.dll", true},      {"C:\\App\\A.DLL", true},      {"C:\\App\\a.Ocx", true},
      {"C:\\App\\a.oCX", true},      {"C:\\App\\a.dll.bak", false}, {"C:\\App\\adll", false},
      {"C:\\my.dll\\readme", false}, {"C:\\App\\a.dl", false},      {"C:\\App\\.dll", true},
      {"C:\\App\\a.dllx", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsComponentPath(c.path), c.component) << c.path;
}

class RegisterComponentTest : public ::testing::Test {
 protected:
  RegisterComponentTest() { setenv("SHELL_TEST_MODULE_LOG", log_.c_str(), 1); }
  ~RegisterComponentTest() override { unsetenv("SHELL_TEST_MODULE_LOG"); }

  // Copies a built module into the machine under a Windows name.
  std::string Install(const char* built, const std::string& name) {
    std::filesystem::copy_file(built, machine_.Host("C:\\" + name));
    return "C:\\" + name;
  }
  std::string Calls() const { return TestMachine::ReadHostFile(log_); }

  // Must stay declared before log_, whose initialiser calls machine_.Root(); members are built in
  // declaration order.
  TestMachine machine_;
  std::filesystem::path log_ = machine_.Root() / "calls.log";
};

TEST_F(RegisterComponentTest, CallsDllRegisterServerAndReportsItsResult) {
  EXPECT_EQ(RegisterComponent(Install(INSTALL_MODULE_OK, "ok.dll")), 1);
  EXPECT_EQ(Calls(), "register\n");
  EXPECT_EQ(RegisterComponent(Install(INSTALL_MODULE_FAILS, "fails.ocx")), 0);
  // The log grows across calls: the second line proves that fails.ocx was really called and that
  // the 0 is its own result.
  EXPECT_EQ(Calls(), "register\nregister\n");
}

TEST_F(RegisterComponentTest, ModuleWithoutTheFunctionCountsAsRegistered) {
  EXPECT_EQ(RegisterComponent(Install(INSTALL_MODULE_BARE, "bare.dll")), 1);
  EXPECT_EQ(Calls(), "");
}

TEST_F(RegisterComponentTest, WhatDoesNotLoadFails) {
  TestMachine::WriteHostFile(machine_.Host("C:\\text.dll"), "not a module");
  EXPECT_EQ(RegisterComponent("C:\\text.dll"), 0);
  EXPECT_EQ(RegisterComponent("C:\\missing.dll"), 0);
  EXPECT_EQ(RegisterComponent("Q:\\nodrive.dll"), 0);
}

}  // namespace
}  // namespace lorvane::setup
