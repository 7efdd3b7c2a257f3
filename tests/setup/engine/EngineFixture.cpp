/*
 * Builds a setup package, puts files at its targets and installs it on a test machine within the
 * test process, so that tests can inspect what is left. BuildPackage sets package_, which Install
 * loads, so it has to run first; PrepareTargets must come between them for the install to meet a
 * file in use. Settings, questioner and recording views are members, so the results outlive
 * Install.
 */
#include "tests/setup/engine/EngineFixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/core/LoadPackage.h"
#include "setup/install/InstallFolders.h"
#include "setup/install/InstallWorker.h"
#include "tests/support/FeaturePackage.h"
#include "tests/support/MakePackage.h"

namespace lorvane::test {

bool AnsweringQuestioner::AskQuestion(std::string_view message, std::string_view okCaption,
                                      std::string_view cancelCaption) {
  const std::string text = text::GbkToUtf8(message);
  asked.push_back(text + " | " + text::GbkToUtf8(okCaption) + " | " +
                  text::GbkToUtf8(cancelCaption));
  return text.find("readme.txt") == std::string::npos;
}

EngineFixture::EngineFixture() {
  setenv("TZ", "UTC", 1);
  tzset();
  setenv("ENGINE_TEST_MODULE_LOG", (machine_.Root() / "module.log").c_str(), 1);
  setenv("ENGINE_TEST_RUNS", (machine_.Root() / "runs.log").c_str(), 1);
}

// The check matters because kill with a pid of -1, the value busy_ has before a spawn, signals
// every process the user may signal. waitpid reaps the child, and both happen before the members,
// machine_ among them, are destroyed.
EngineFixture::~EngineFixture() {
  if (busy_ > 0) {
    kill(busy_, SIGKILL);
    waitpid(busy_, nullptr, 0);
  }
  unsetenv("ENGINE_TEST_MODULE_LOG");
  unsetenv("ENGINE_TEST_RUNS");
  unsetenv("TZ");
  tzset();
}

std::string EngineFixture::Source(std::string_view name) const {
  return FeatureSource(sources_.Path(), name);
}

std::string EngineFixture::Folder(std::string_view name) {
  return text::GbkToUtf8(machine_.Get().SpecialFolder(name));
}

void EngineFixture::BuildPackage() {
  const std::filesystem::path& dir = sources_.Path();
  WriteFeatureSources(dir, ENGINE_PROGRAM, ENGINE_MODULE);
  const std::filesystem::path package = dir / "Lorvane-setup.exe";
  const ProgramResult built = BuildFeaturePackage(dir, "TRUE", package, ENGINE_STUB);
  ASSERT_EQ(built.exitCode, 0) << built.err;
  package_ = machine_.Get().WinPath(package).value();
}

void EngineFixture::PrepareTargets() {
  ASSERT_NO_FATAL_FAILURE(PrepareFeatureTargets(machine_));
  // A program running from busy.exe: its file cannot be written over.
  const std::filesystem::path busy = Host(FeatureApp("busy.exe"));
  TestMachine::CopyHostFile("/bin/sleep", busy);
  busyBytes_ = TestMachine::ReadHostFile(busy);
  std::string program = busy.string(), seconds = "600";
  char* argv[] = {program.data(), seconds.data(), nullptr};
  ASSERT_EQ(posix_spawn(&busy_, program.c_str(), nullptr, nullptr, argv, environ), 0);
  // Running once the child has become that program.
  const std::filesystem::path exe = "/proc/" + std::to_string(busy_) + "/exe";
  std::error_code ec;
  // Waits at most 1500 times 20 ms, about 30 seconds. A failed read_symlink gives an empty path,
  // which differs from busy, so an error counts as not yet running.
  for (int i = 0; i < 1500 && std::filesystem::read_symlink(exe, ec) != busy; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(std::filesystem::read_symlink(exe, ec), busy);
}

void EngineFixture::Install() {
  ASSERT_EQ(setup::LoadPackage(package_, settings_), 1);
  setup::InstallContext context{
      settings_, package_, setup::MachineInstallFolders(std::string(kFeatureApp)), questioner_};
  // RunInstall may change settings_ through the context; the finish steps then get that same
  // object and the same folders.
  setup::RunInstall(context, installView_);
  const setup::FinishChoices everyBox{true, true, true, true, true};
  setup::RunFinishSteps(settings_, context.folders, everyBox, finishView_);
}

}  // namespace lorvane::test
