/*
 * These tests cover the choices made at the start of a run: whether it is the removal run, and
 * which log it works on. A log path comes from the joined arguments with the outer quotes taken
 * off, or lies beside the program. ChooseLogPath then returns it if the file exists and otherwise
 * asks a picker. Only the last test needs a machine; the others work on text alone.
 */
#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"
#include "vevove/LogPathChoice.h"
#include "vevove/RemovalCommandLine.h"
#include "vevove/RunChoice.h"

namespace lorvane::vevove {
namespace {

using text::Sys;

TEST(RunChoiceTest, TheRemovalRunIsKnownByItsName) {
  // Only the title counts, in any letter case: the part after the last backslash and before the
  // last dot. "vur1o2r.tmp.exe" thus has the title "vur1o2r.tmp" and does not match, nor does a
  // folder of the right name.
  struct Case {
    const char* path;
    bool removal;
  } cases[] = {
      {"C:\\WINDOWS\\Temp\\vur1o2r.exe", true},
      {"C:\\WINDOWS\\Temp\\VUR1O2R.EXE", true},
      {"vur1o2r", true},
      {"C:\\Temp\\vur1o2r.tmp.exe", false},  // the title ends at the last dot
      {"C:\\Program Files\\Demo\\vevove.exe", false},
      {"C:\\vur1o2r.exe\\vevove.exe", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsRemovalRun(c.path), c.removal) << c.path;
  // The dot in the folder "a.b" must not end the title, even when the file itself has no dot.
  EXPECT_EQ(FileTitle("C:\\a.b\\Setup.exe"), "Setup");
  EXPECT_EQ(FileTitle("C:\\a.b\\Setup"), "Setup");
  EXPECT_EQ(LogPathBeside("C:\\Program Files\\Demo\\vevove.exe"),
            "C:\\Program Files\\Demo\\setup.log");
}

TEST(RunChoiceTest, CommandLineOfTheRemovalRun) {
  struct Case {
    const char* commandLine;
    const char* logPath;
  } cases[] = {
      {"C:\\Program Files\\Demo\\setup.log", "C:\\Program Files\\Demo\\setup.log"},
      {"\"C:\\Program Files\\Demo\\setup.log\"", "C:\\Program Files\\Demo\\setup.log"},
      {"\"C:\\a\\setup.log", "C:\\a\\setup.log"},
      {"\"\"C:\\a\\setup.log\"\"", "\"C:\\a\\setup.log\""},  // one quote each side only
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LogPathFromCommandLine(c.commandLine), c.logPath);

  // The first run passes the path unquoted: a path with blanks arrives in pieces (UTF-8).
  EXPECT_EQ(CommandLineFromArguments({"C:\\Program", "Files\\演示\\setup.log"}),
            Sys("C:\\Program Files\\演示\\setup.log"));
  EXPECT_EQ(LogPathFromCommandLine(CommandLineFromArguments({"C:\\Program Files\\setup.log"})),
            "C:\\Program Files\\setup.log");
  EXPECT_EQ(CommandLineFromArguments({}), "");
}

// Stands in for the file dialog. An unset answer means that the user cancelled; asked keeps the
// last question as folder|name|extension and stays empty until the first one.
class FakePicker : public LogFilePicker {
 public:
  std::optional<std::string> PickLog(std::string_view folder, std::string_view fileName,
                                     std::string_view defaultExtension) override {
    asked = std::string(folder) + "|" + std::string(fileName) + "|" + std::string(defaultExtension);
    return answer;
  }
  std::optional<std::string> answer;
  std::string asked;
};

TEST(RunChoiceTest, AMissingLogIsAskedFor) {
  test::TestMachine machine;
  test::TestMachine::WriteHostFile(machine.Host("C:\\Demo\\setup.log"), "[FILELIST]\r\r\n");
  FakePicker picker;
  EXPECT_EQ(ChooseLogPath("C:\\Demo\\setup.log", picker), "C:\\Demo\\setup.log");
  EXPECT_EQ(picker.asked, "");

  EXPECT_EQ(ChooseLogPath("C:\\Gone\\setup.log", picker), std::nullopt);  // cancelled
  EXPECT_EQ(picker.asked, "C:\\Gone|setup.log|setup.log");
  picker.answer = "C:\\Demo\\other.log";
  // An answer is checked too: other.log, which is not on the disk, gives no path. SETUP.LOG below
  // finds the existing setup.log, and its spelling is returned unchanged.
  EXPECT_EQ(ChooseLogPath("C:\\Gone\\setup.log", picker), std::nullopt);
  picker.answer = "C:\\Demo\\SETUP.LOG";
  EXPECT_EQ(ChooseLogPath("", picker), "C:\\Demo\\SETUP.LOG");
  EXPECT_EQ(picker.asked, "|setup.log|setup.log");
  EXPECT_EQ(ChooseLogPath("C:\\Demo", picker), "C:\\Demo\\SETUP.LOG");  // a folder is no log
}

}  // namespace
}  // namespace lorvane::vevove
