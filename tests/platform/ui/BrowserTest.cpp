// The folder browser and the open-file dialog browse the machine, not the host.
#include <gtest/gtest.h>

#include "platform/fs/Machine.h"
#include "tests/platform/ui/UiRun.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

// Each test runs the demo program with one command and a script that plays the user, then checks
// the exit code, the printed answer and the log of what the windows did. The fixture's machine
// lives as long as the test, so a drive set on it before RunUidemo is there for the program to
// browse. With browse and open, exit code 0 goes with a choice, 1 with a cancel and 3 with a
// script step that could not be carried out.
class UiBrowserTest : public ::testing::Test {
 protected:
  TestMachine machine_;
};

TEST_F(UiBrowserTest, ChooseAnswersWithTheFolderAsTheMachineNamesIt) {
  // The script spells the path in another case than the machine does, so the answer shows that
  // names come from the folders found, not from what was typed.
  UiRun run = RunUidemo({"browse"}, "choose c:\\windows\\SYSTEM32");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("chose C:\\WINDOWS\\system32\n"), std::string::npos) << run.out;
  EXPECT_TRUE(run.Logged("show \"选择文件夹\""));
}

TEST_F(UiBrowserTest, FoldersOfAddedDrivesWithChineseNames) {
  TempDir floppy;
  std::filesystem::create_directories(floppy.Path() / "工具" / "新");
  // The temporary folder becomes the root of A:, so its subfolder 工具/新 is browsed as A:\工具\新. The
  // drive has to be set before the program starts.
  machine_.Get().SetDrive('A', floppy.Path(), fs::DriveType::Removable);
  UiRun run = RunUidemo({"browse"}, "choose A:\\工具\\新");
  EXPECT_NE(run.out.find("chose A:\\工具\\新\n"), std::string::npos) << run.out << run.err;
}

TEST_F(UiBrowserTest, InitialSelectionCallbackAndCancel) {
  UiRun run = RunUidemo({"browse", "C:\\WINDOWS"}, "click 1");
  EXPECT_NE(run.out.find("chose C:\\WINDOWS\n"), std::string::npos) << run.out << run.err;
  run = RunUidemo({"browse", "C:\\WINDOWS"}, "click 2");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("chose none"), std::string::npos);
  // A failed step ends the run with 3, which tells a disabled OK apart from the 1 of a real
  // cancel.
  run = RunUidemo({"browse"}, "choose C:\\");
  EXPECT_EQ(run.exitCode, 3) << "the callback keeps OK disabled on a drive root";
  EXPECT_TRUE(run.Logged("fail choose C:\\: OK is disabled for C:\\"));
  run = RunUidemo({"browse"}, "choose C:\\NoSuchFolder");
  EXPECT_TRUE(run.Logged("fail choose C:\\NoSuchFolder: no folder C:\\NoSuchFolder"));
  EXPECT_EQ(run.exitCode, 3);
}

TEST_F(UiBrowserTest, OpenFileChoosesAFileOfTheMachine) {
  TestMachine::WriteHostFile(machine_.Host("C:\\data\\notes.txt"), "x");
  UiRun run = RunUidemo({"open", "C:\\data"}, "choose C:\\data\\notes.txt");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("opened C:\\data\\notes.txt\n"), std::string::npos) << run.out;
  EXPECT_TRUE(run.Logged("show \"打开数据库\""));
  run = RunUidemo({"open"}, "choose C:\\data\\missing.txt");
  EXPECT_EQ(run.exitCode, 3);
  run = RunUidemo({"open"}, "close");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("opened none"), std::string::npos);
}

TEST_F(UiBrowserTest, DriveListAndFolderListOfATool) {
  TempDir floppy;
  std::filesystem::create_directories(floppy.Path() / "工具");
  machine_.Get().SetDrive('A', floppy.Path(), fs::DriveType::Removable);
  // The host folder "absent" is not created, so N: is a drive without a root; choosing it fails
  // with the same words as a missing folder.
  machine_.Get().SetDrive('N', floppy.Path() / "absent", fs::DriveType::Remote);
  UiRun run = RunUidemo({"folders"}, "choose a:\\工具\nclose");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("label 路径:A:\\工具 drive A:\\\n"), std::string::npos) << run.out;
  run = RunUidemo({"folders"}, "choose N:\\");
  EXPECT_EQ(run.exitCode, 3) << "a drive that is not ready";
  EXPECT_TRUE(run.Logged("fail choose N:\\: no folder N:\\"));
}

}  // namespace
}  // namespace lorvane::test
