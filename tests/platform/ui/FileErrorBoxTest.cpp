#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileErrorBox.h"
#include "tests/support/TestMachine.h"

namespace lorvane {
namespace {

using test::TestMachine;

// A program whose only window is the box for one file error.
class FileErrorApp : public ui::Application {
 public:
  explicit FileErrorApp(const fs::FileException& error) : error_(error) {}

 protected:
  bool InitInstance() override {
    ui::ShowFileErrorBox(nullptr, error_);
    return false;
  }

 private:
  const fs::FileException& error_;
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The caption is the running program's name, the text the error's standard message with the
// file's path as written (GBK on the screen, UTF-8 in the log); OK closes the box.
TEST(FileErrorBoxTest, ShowsTheStandardMessageUnderTheProgramsName) {
  TestMachine machine;
  test::TempDir dir;
  TestMachine::WriteHostFile(dir.Path() / "script", "click 1\n");
  setenv("LORVANE_UI_SCRIPT", (dir.Path() / "script").c_str(), 1);
  setenv("LORVANE_UI_LOG", (dir.Path() / "log").c_str(), 1);

  const fs::FileException error("C:\\\xD1\xDD\xCA\xBE\\setup.log", fs::kErrorDiskFull);
  FileErrorApp app(error);
  char name[] = "ui_test";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(app.Run(1, argv), 0);
  EXPECT_EQ(
      Lines(TestMachine::ReadHostFile(dir.Path() / "log")),
      (std::vector<std::string>{
          R"(message "ui_test" "The disk is full; C:\\演示\\setup.log could not be written.")",
          R"(end "ui_test" 1)", "exit 0"}));
  unsetenv("LORVANE_UI_SCRIPT");
  unsetenv("LORVANE_UI_LOG");
}

}  // namespace
}  // namespace lorvane
