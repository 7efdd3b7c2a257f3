// Registering components: host shared libraries named .dll and .ocx that record the calls.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/shell/ModuleRegistration.h"
#include "tests/support/TestMachine.h"

namespace lorvane::shell {
namespace {

// Runs RegisterModule on host libraries placed under Windows names and checks both its result and
// what the library itself recorded. The constructor points SHELL_TEST_MODULE_LOG at a file inside
// the test's own machine, the module appends a line there when one of its registration functions
// runs, and Log reads the lines back. The variable has to be set before RegisterModule is called,
// and the destructor removes it so that later tests do not inherit the path.
class ModuleRegistrationTest : public ::testing::Test {
 protected:
  ModuleRegistrationTest() {
    log_ = machine_.Root() / "module.log";
    setenv("SHELL_TEST_MODULE_LOG", log_.c_str(), 1);
  }
  ~ModuleRegistrationTest() override { unsetenv("SHELL_TEST_MODULE_LOG"); }

  // Places a built file in the machine under a Windows name (UTF-8) and returns that name.
  std::string Place(const char* built, std::string_view winPath) {
    auto host = machine_.Host(winPath);
    std::filesystem::create_directories(host.parent_path());
    // copy_file throws when the target already exists, so a test can place only one file per
    // Windows name.
    std::filesystem::copy_file(built, host);
    return std::string(winPath);
  }
  std::string Log() {
    return std::filesystem::exists(log_) ? test::TestMachine::ReadHostFile(log_) : "";
  }

  test::TestMachine machine_;
  std::filesystem::path log_;
};

TEST_F(ModuleRegistrationTest, RegistersAndUnregistersAHostModule) {
  const std::string dll = Place(SHELL_MODULE_OK, "C:\\Program Files\\Lorvane\\Comp.dll");
  EXPECT_EQ(RegisterModule(dll, false), 1);
  EXPECT_EQ(RegisterModule("c:\\program files\\LORVANE\\comp.DLL", true), 1);  // names fold case
  EXPECT_EQ(Log(), "register\nunregister\n");
}

TEST_F(ModuleRegistrationTest, ANegativeResultIsFailure) {
  // The module returns E_FAIL written as 0x80004005L.
  const std::string ocx = Place(SHELL_MODULE_FAILS, "C:\\WINDOWS\\system32\\Grid.ocx");
  // Where long has 64 bits this value is positive, 2147500037; only its low 32 bits read as signed
  // give -2147467259, so the result has to be judged as a 32-bit number.
  EXPECT_EQ(RegisterModule(ocx, false), 0);
  EXPECT_EQ(RegisterModule(ocx, true), 0);
  // Both calls reached the module, so the zeros above come from its result and not from a failed
  // load.
  EXPECT_EQ(Log(), "register\nunregister\n");
}

TEST_F(ModuleRegistrationTest, AModuleWithoutTheFunctionCountsAsDone) {
  const std::string dll = Place(SHELL_MODULE_BARE, "C:\\App\\Bare.dll");
  EXPECT_EQ(RegisterModule(dll, false), 1);
  EXPECT_EQ(RegisterModule(dll, true), 1);
  EXPECT_EQ(Log(), "");
}

TEST_F(ModuleRegistrationTest, WhatDoesNotLoadFailsQuietly) {
  test::TestMachine::WriteHostFile(machine_.Host("C:\\App\\Text.dll"), "MZ not a host module");
  test::TestMachine::WriteHostFile(machine_.Host("C:\\App\\Empty.ocx"), "");
  std::filesystem::create_directories(machine_.Host("C:\\App\\Folder.dll"));
  for (const char* path : {"C:\\App\\Text.dll", "C:\\App\\Empty.ocx", "C:\\App\\Folder.dll",
                           "C:\\App\\Missing.dll", "Q:\\NoDrive\\x.dll", "relative.dll"}) {
    EXPECT_EQ(RegisterModule(path, false), 0) << path;
    EXPECT_EQ(RegisterModule(path, true), 0) << path;
  }
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace lorvane::shell
