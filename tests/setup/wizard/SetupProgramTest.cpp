// setup as a process: a package built by mkpackage with setup as its stub, walked through the
// wizard by the automation; and setup without a package behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/AutomatedRun.h"
#include "tests/support/MakePackage.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::BinPath;
using test::TempDir;
using test::TestMachine;

constexpr std::string_view kManifest = R"(
[pages.welcome]
slot0 = "欢迎使用演示程序"
[pages.agreement]
agreementText = "许可协议"
slot4 = "我接受"
slot5 = "我不接受"
[pages.destination]
slot5 = "演示"
slot6 = "首驱动器"
[pages.copying]
slot0 = "正在安装"
slot1 = "正在复制"
slot2 = "剩余时间"
[pages.finish]
slot0 = "安装完成"
[product]
productName = "Demo"
[system]
registryKeyName = "Demo"
[interface]
languageFlag = true
nextText = "下一步"
backText = "上一步"
cancelText = "取消"
installText = "安装"
finishText = "完成"
continueText = "继续"
quitText = "退出"
cancelPrompt1 = "确实要退出安装吗?"
[[files]]
source = "files/readme.txt"
[[files]]
source = "files/demo.exe"
subfolder = "bin"
shortcutFlags = ["programGroup"]
)";

class SetupProgramTest : public ::testing::Test {
 protected:
  std::filesystem::path Dir(std::string_view name) const { return work_.Path() / name; }

  // The package of kManifest, built with the setup program as its stub.
  std::string BuildPackage() {
    TestMachine::WriteHostFile(Dir("files/readme.txt"), "read me\r\n");
    TestMachine::WriteHostFile(Dir("files/demo.exe"), std::string("MZ\0\1demo", 8));
    const std::string package = Dir("Demo-setup").string();
    const test::ProgramResult built =
        test::MakePackage(work_.Path(), kManifest, package, BinPath("setup"));
    EXPECT_EQ(built.exitCode, 0) << built.err;
    std::filesystem::permissions(package, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    return package;
  }

  // Runs program under the automation with the script's lines; the log's lines.
  std::vector<std::string> Run(const std::string& program, const std::vector<std::string>& script) {
    test::AutomatedRun run = test::RunAutomated(work_.Path(), program, script);
    result_ = std::move(run.result);
    return std::move(run.log);
  }

  // Every file and folder of the machine's drive C.
  std::set<std::string> DriveC() {
    std::set<std::string> names;
    const std::filesystem::path root = machine_.Host("C:\\");
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
      names.insert(item.path().lexically_relative(root).string());
    }
    return names;
  }

  bool Exists(std::string_view winPathUtf8) { return fs::Exists(text::Utf8ToGbk(winPathUtf8)); }

  TestMachine machine_;
  TempDir work_;
  test::ProgramResult result_;
};

// The lines of log that start with one of the prefixes, in order.
std::vector<std::string> Only(const std::vector<std::string>& log,
                              std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : log) {
    for (std::string_view prefix : prefixes) {
      if (line.rfind(prefix, 0) == 0) kept.push_back(line);
    }
  }
  return kept;
}

// The five pages with their defaults: the agreement accepted, the proposed folder, Finish.
TEST_F(SetupProgramTest, DefaultsInstallIntoTheProposedFolder) {
  const std::string package = BuildPackage();
  const std::vector<std::string> log =
      Run(package, {"wait 12324", "click 12324", "check 1001", "click 12324", "click 12324",
                    "wait 12325", "click 12325"});
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page", "end", "exit", "fail"}),
            (std::vector<std::string>{"page 1", "page 2", "page 3", "page 4", "page 5",
                                      "end \"Demo\" 12325", "exit 0"}));
  // The sheet shows itself under the product's name.
  EXPECT_NE(std::find(log.begin(), log.end(), "show \"Demo\""), log.end());

  EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\演示\\readme.txt")), "read me\r\n");
  EXPECT_EQ(TestMachine::ReadHostFile(machine_.Host("C:\\演示\\bin\\demo.exe")),
            std::string("MZ\0\1demo", 8));
  EXPECT_TRUE(Exists("C:\\演示\\vevove.exe"));
  EXPECT_TRUE(Exists("C:\\演示\\setup.log"));
  const std::string programs = machine_.Get().SpecialFolder("programs");
  EXPECT_TRUE(fs::Exists(programs + "\\Demo\\demo.lnk"));
  EXPECT_TRUE(fs::Exists(programs + text::Sys("\\Demo\\卸载 Demo.lnk")));
}

// Cancel on the welcome page asks its question; the quit answer ends the run at once.
TEST_F(SetupProgramTest, CancelOnTheWelcomePageEndsWithoutInstalling) {
  const std::string package = BuildPackage();
  const std::set<std::string> before = DriveC();
  const std::vector<std::string> log = Run(package, {"wait 12324", "click 2", "click 2"});
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page", "end", "exit", "fail"}),
            (std::vector<std::string>{"page 1", "end \"Demo\" 2", "end \"Demo\" 2", "exit 0"}));
  EXPECT_EQ(DriveC(), before);
}

// Next on the destination page refuses a folder whose parent cannot take it, with the reason
// under the product's name, and stays on the page.
TEST_F(SetupProgramTest, DestinationRefusesFoldersWithoutAUsableParent) {
  const std::string package = BuildPackage();
  const std::set<std::string> before = DriveC();
  const std::vector<std::string> log =
      Run(package, {"wait 12324", "click 12324", "check 1001", "click 12324", "type 1000 Q:\\",
                    "click 12324", "click 1", "type 1000 C:\\Missing\\App", "click 12324",
                    "click 1", "click 2", "click 2"});
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(
      Only(log, {"page", "message", "exit", "fail"}),
      (std::vector<std::string>{"page 1", "page 2", "page 3", R"(message "Demo" "无效的驱动器!")",
                                R"(message "Demo" "无效的文件夹!")", "exit 0"}));
  EXPECT_EQ(DriveC(), before);
}

// setup itself carries no package: the start-up message, and nothing else happens.
TEST_F(SetupProgramTest, ProgramWithoutPackageReportsAndEnds) {
  const std::set<std::string> before = DriveC();
  const std::vector<std::string> log = Run(BinPath("setup"), {"click 1"});
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(log, (std::vector<std::string>{R"(message "" "初始化数据失败!\r\nInit data failure!")",
                                           R"(end "" 1)", "exit 0"}));
  EXPECT_EQ(DriveC(), before);
}

}  // namespace
}  // namespace lorvane::setup
