#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/ProgramTitle.h"
#include "setup/pages/FinishSteps.h"
#include "tests/setup/engine/RecordingView.h"
#include "tests/support/TestMachine.h"
#include "tests/support/WaitForFile.h"

namespace lorvane::setup {
namespace {

using test::RecordingFinishView;
using test::TestMachine;

class FinishStepsTest : public ::testing::Test {
 protected:
  FinishStepsTest() {
    settings_.productName = "Demo";
    FileEntry entry;
    entry.name = "demo.exe";
    entry.shortcutFlags = kDesktopShortcut | kStartMenuShortcut | kProgramGroupShortcut;
    entry.quickLaunch = true;
    settings_.fileList.Append(entry);
  }

  // A host script at winPath that leaves the file marker when it runs.
  void Script(std::string_view winPath, const std::filesystem::path& marker) {
    const std::filesystem::path host = machine_.Host(winPath);
    TestMachine::WriteHostFile(host, "#!/bin/sh\ntouch '" + marker.string() + "'\n");
    std::filesystem::permissions(host, std::filesystem::perms::owner_all);
  }

  // Every .lnk file of the profile.
  std::vector<std::string> Links() {
    std::vector<std::string> links;
    const auto profile = machine_.Host("C:\\Documents and Settings");
    for (const auto& item : std::filesystem::recursive_directory_iterator(profile)) {
      if (item.path().extension() == ".lnk") links.push_back(item.path().filename().string());
    }
    return links;
  }

  TestMachine machine_;
  SetupSettings settings_;
  RecordingFinishView view_;
};

// The log cannot be created: its message, then no shortcut, no readme and no program.
TEST_F(FinishStepsTest, LogThatCannotBeCreatedEndsTheSteps) {
  const std::filesystem::path early = machine_.Root() / "ran-without-log";
  const std::filesystem::path ran = machine_.Root() / "ran";
  Script("C:\\App\\early.sh", early);
  Script("C:\\App\\run.sh", ran);
  const std::string title = text::GbkToUtf8(ProgramTitle());
  const FinishChoices all{true, true, true, true, true};

  settings_.runFile = "INSTALL_FOLDER\\early.sh";
  for (const char* flag : {"TRUE", "FALSE"}) {
    settings_.interfaceTexts[kLanguageFlag] = flag;
    RunFinishSteps(settings_, MachineInstallFolders("C:\\Missing\\"), all, view_);
  }
  const std::vector<std::string> expected = {title + " | 创建 setup.log 文件失败!",
                                             title + " | Create setup.log failure!"};
  EXPECT_EQ(view_.messages, expected);
  EXPECT_TRUE(view_.fileErrors.empty());
  EXPECT_TRUE(Links().empty());
  EXPECT_FALSE(fs::Exists(machine_.Get().SpecialFolder("programs") + "\\Demo"));

  // With the install folder there the same steps make the links and start the program. A
  // program started by the failed runs would have left its file before this one.
  settings_.runFile = "INSTALL_FOLDER\\run.sh";
  RunFinishSteps(settings_, MachineInstallFolders("C:\\App\\"), all, view_);
  EXPECT_EQ(view_.messages.size(), 2u);
  EXPECT_EQ(Links().size(), 5u);  // Quick Launch, desktop, Start menu, group, uninstall
  EXPECT_TRUE(fs::Exists("C:\\App\\setup.log"));
  EXPECT_TRUE(test::WaitForFile(ran));
  EXPECT_FALSE(std::filesystem::exists(early));
}

}  // namespace
}  // namespace lorvane::setup
