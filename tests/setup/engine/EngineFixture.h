#pragma once
// The install engine end to end: the package of every feature built by mkpackage, installed
// into a fresh machine by RunInstall and finished by RunFinishSteps.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "setup/core/SetupSettings.h"
#include "setup/install/InstallContext.h"
#include "setup/pages/FinishSteps.h"
#include "tests/setup/engine/RecordingView.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {

// Answers the overwrite question by the file it names: OK (overwrite) for readme.txt, Cancel
// (keep) for anything else; keeps the questions (UTF-8).
class AnsweringQuestioner : public setup::Questioner {
 public:
  bool AskQuestion(std::string_view message, std::string_view okCaption,
                   std::string_view cancelCaption) override;
  std::vector<std::string> asked;
};

class EngineFixture : public ::testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  // Writes the package's sources and builds it with mkpackage (Chinese messages).
  void BuildPackage();
  // Files already at their targets, and a running program holding busy.exe.
  void PrepareTargets();
  // LoadPackage, RunInstall, then RunFinishSteps with every box ticked.
  void Install();

  // Host path of a Windows path given in UTF-8.
  std::filesystem::path Host(std::string_view winPathUtf8) { return machine_.Host(winPathUtf8); }
  std::string Read(std::string_view winPathUtf8) {
    return TestMachine::ReadHostFile(Host(winPathUtf8));
  }
  // A source's bytes as the manifest names it ("files/readme.txt", "pictures/side.png").
  std::string Source(std::string_view name) const;
  // The profile folder of a name of Machine::SpecialFolder, in UTF-8.
  std::string Folder(std::string_view name);

  TestMachine machine_;
  TempDir sources_;
  std::string package_;  // Windows path (GBK)
  setup::SetupSettings settings_;
  AnsweringQuestioner questioner_;
  RecordingInstallView installView_;
  RecordingFinishView finishView_;
  pid_t busy_ = -1;
  std::string busyBytes_;
};

}  // namespace lorvane::test
