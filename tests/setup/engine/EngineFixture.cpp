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
#include "tests/support/MakePackage.h"

namespace lorvane::test {
namespace {

// Every feature of the script. Times are local times; the test runs in UTC.
constexpr std::string_view kManifest = R"toml(
[pages.copying]
slot0 = "正在安装 Lorvane,请稍候..."
slot1 = "正在复制:"
slot2 = "剩余时间:"

[pages.finish]
slot0 = "Lorvane 已安装."
slot2 = "安装成功,谢谢使用!"
slot3 = "添加到桌面快捷式"
slot4 = "添加到开始菜单"
slot5 = "添加到程序组"
slot6 = "查看自述文件"
slot7 = "运行程序"

[product]
productName = "Lorvane 库存管理"
readmeFile = 'INSTALL_FOLDER\readme.txt'
runFile = 'INSTALL_FOLDER\Lorvane.exe'
sidePicture = "pictures/side.bmp"
icon = "pictures/setup.ico"

[[product.fileTypes]]
extension = "txt"
program = 'INSTALL_FOLDER\Lorvane.exe'

[[product.fileTypes]]
extension = "lvd"
program = 'INSTALL_FOLDER\Lorvane.exe'

[system]
uninstallerTexts = [
  'HKEY_CURRENT_USER|Software\Lorvane\Cache',
  'HKEY_LOCAL_MACHINE|Software\Lorvane',
  'HKEY_CURRENT_USER|Software\Microsoft\Windows\CurrentVersion\Run|Lorvane',
  'HKEY_CURRENT_USER|Software\Lorvane\Settings|LastBackup',
]
registryKeyName = 'Lorvane\库存'
companyName = "Lorvane 软件"
fileMenuText = "用 Lorvane 打开"
fileMenuProgram = 'INSTALL_FOLDER\Lorvane.exe'
folderMenuText = "备份到此文件夹"
folderMenuProgram = 'INSTALL_FOLDER\Vostal.exe'

[interface]
languageFlag = "TRUE"
finishText = "完成"
removeText = "卸载"
removeRestText = "删除剩余文件"
overwriteText = "覆盖"
keepText = "保留"
uninstallHint = "单击“卸载”将从您的计算机上删除 Lorvane。"

[[files]]
source = "files/Lorvane.exe"
compressed = true
shortcutFlags = ["desktop", "startMenu", "programGroup"]
shortcutName = "Lorvane 库存管理"
shortcutDescription = "启动 Lorvane 库存管理"
logForUninstall = true
quickLaunch = true
fileTimes = { creationTime = 2004-03-01T09:00:00, lastWriteTime = 2004-03-15T17:30:00, attributes = 32 }

[[files]]
source = "files/readme.txt"
copyPolicy = "ASK_COPY"
logForUninstall = true
fileTimes = { creationTime = 2003-12-24T08:15:30, lastWriteTime = 2004-01-02T10:00:00, attributes = 33 }

[[files]]
source = "files/notes.txt"
copyPolicy = "ASK_COPY"
shortcutFlags = ["programGroup"]
shortcutGroupFolder = "文档"
logForUninstall = true

[[files]]
source = "files/DB.WMX"
subfolder = "DB"
copyPolicy = "NOTEXIST_COPY"
compressed = true

[[files]]
source = "files/lorvane.ini"
folderKind = "WINDOWS_FOLDER"
subfolder = "Lorvane"
logForUninstall = true
fileTimes = { creationTime = 2002-05-06T07:08:09, lastWriteTime = 2002-05-06T07:08:10, attributes = 34 }

[[files]]
source = "files/lorvhelp.dll"
folderKind = "SYSTEM_FOLDER"
copyPolicy = "NOTEXIST_COPY"
logForUninstall = true

[[files]]
source = "files/broken.ocx"
folderKind = "SYSTEM_FOLDER"
compressed = true

[[files]]
source = "files/busy.exe"

[[files]]
source = "files/setup.bat"

[[files]]
source = "files/my.app.exe"
subfolder = "tools"
shortcutFlags = 3
shortcutDescription = "工具"
logForUninstall = true
)toml";

}  // namespace

const std::string EngineFixture::kSidePicture = "BM side picture " + std::string(300, 's');
const std::string EngineFixture::kIcon = std::string("\0\0\1\0", 4) + std::string(200, 'i');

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
  return TestMachine::ReadHostFile(sources_.Path() / "files" / name);
}

std::string EngineFixture::Folder(std::string_view name) {
  return text::GbkToUtf8(machine_.Get().SpecialFolder(name));
}

void EngineFixture::BuildPackage() {
  const std::filesystem::path& dir = sources_.Path();
  TestMachine::WriteHostFile(dir / "manifest.toml", kManifest);
  TestMachine::CopyHostFile(ENGINE_PROGRAM, dir / "files" / "Lorvane.exe");
  TestMachine::CopyHostFile(ENGINE_MODULE, dir / "files" / "lorvhelp.dll");
  TestMachine::WriteHostFile(dir / "files" / "readme.txt", "Lorvane 2.0\r\nread me first\r\n");
  TestMachine::WriteHostFile(dir / "files" / "notes.txt", "new notes\r\n");
  TestMachine::WriteHostFile(dir / "files" / "DB.WMX", std::string(5000, 'D') + "packaged db");
  TestMachine::WriteHostFile(dir / "files" / "lorvane.ini", "[Lorvane]\r\nVersion=2\r\n");
  TestMachine::WriteHostFile(dir / "files" / "broken.ocx", "this is no module at all");
  TestMachine::WriteHostFile(dir / "files" / "busy.exe", "the new busy program");
  TestMachine::WriteHostFile(dir / "files" / "setup.bat", "echo ran > bat-ran.txt\n");
  TestMachine::WriteHostFile(dir / "files" / "my.app.exe", "a tool");
  TestMachine::WriteHostFile(dir / "pictures" / "side.bmp", kSidePicture);
  TestMachine::WriteHostFile(dir / "pictures" / "setup.ico", kIcon);

  const std::filesystem::path package = dir / "Lorvane-setup.exe";
  const ProgramResult built =
      MakePackage(dir / "manifest.toml", package, StubOrStandIn(ENGINE_STUB, dir));
  ASSERT_EQ(built.exitCode, 0) << built.err;
  package_ = machine_.Get().WinPath(package).value();
}

void EngineFixture::PrepareTargets() {
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\readme.txt"), "old readme");
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\notes.txt"), "the user's notes");
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\DB\\DB.WMX"), "the user's data");
  TestMachine::WriteHostFile(Host("C:\\WINDOWS\\Lorvane\\lorvane.ini"), "old ini");
  ASSERT_TRUE(fs::SetAttributes("C:\\WINDOWS\\Lorvane\\lorvane.ini", fs::kAttrReadOnly));

  // A program running from busy.exe: its file cannot be written over.
  const std::filesystem::path busy = Host("C:\\Program Files\\Lorvane\\busy.exe");
  TestMachine::CopyHostFile("/bin/sleep", busy);
  busyBytes_ = TestMachine::ReadHostFile(busy);
  std::string program = busy.string(), seconds = "600";
  char* argv[] = {program.data(), seconds.data(), nullptr};
  ASSERT_EQ(posix_spawn(&busy_, program.c_str(), nullptr, nullptr, argv, environ), 0);
  // Running once the child has become that program.
  const std::filesystem::path exe = "/proc/" + std::to_string(busy_) + "/exe";
  std::error_code ec;
  for (int i = 0; i < 1500 && std::filesystem::read_symlink(exe, ec) != busy; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(std::filesystem::read_symlink(exe, ec), busy);
}

void EngineFixture::Install() {
  ASSERT_EQ(setup::LoadPackage(package_, settings_), 1);
  setup::InstallContext context{settings_, package_,
                                setup::MachineInstallFolders(std::string(kInstallFolder)),
                                questioner_};
  setup::RunInstall(context, installView_);
  const setup::FinishChoices everyBox{true, true, true, true, true};
  setup::RunFinishSteps(settings_, context.folders, everyBox, finishView_);
}

}  // namespace lorvane::test
