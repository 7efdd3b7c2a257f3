#include "tests/setup/e2e/E2eFixture.h"

#include <stdlib.h>
#include <time.h>

#include <functional>
#include <sstream>
#include <utility>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "tests/support/AutomatedRun.h"
#include "tests/support/MakePackage.h"

namespace lorvane::test {
namespace {

// Every feature of the script; @LANGUAGE@ is the language flag. Times are local times; the
// runs are in UTC.
constexpr std::string_view kManifest = R"toml(
[pages.welcome]
slot0 = "欢迎安装 Lorvane 库存管理系统。"
[pages.agreement]
slot0 = "请认真阅读下面的许可协议。"
agreementText = "许可协议\n第一条"
slot4 = "我接受"
slot5 = "我不接受"
[pages.destination]
slot3 = "请选择安装目录:"
slot4 = "浏览"
slot5 = "Lorvane"
slot6 = "Program Files"
[pages.copying]
slot0 = "正在安装文件,请稍候..."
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
sidePicture = "pictures/side.png"
icon = "pictures/lorvane.ico"

[[product.fileTypes]]
extension = "txt"
program = 'INSTALL_FOLDER\Lorvane.exe'

[[product.fileTypes]]
extension = "lvd"
program = 'INSTALL_FOLDER\Lorvane.exe'

[appearance]
showBackground = true
backgroundPicture = "pictures/background.png"
backgroundCaption = "Lorvane 安装背景"
backgroundColor = 0x00582810
backgroundText = "Lorvane 库存管理系统"
backgroundFont = "134:0:0:楷体_GB2312:-40:0:0:3:2:1:0:0:700:0"
backgroundTextColor = 0x00FFFFFF
splashPicture = "pictures/splash.png"
preparingCaption = "安装向导"
preparingText = "安装程序正准备安装向导,请稍候..."
splashDuration = 300
preparingFont = "134:0:0:宋体:-12:0:0:3:2:1:0:0:400:0"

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
languageFlag = "@LANGUAGE@"
backText = "< 上一步"
nextText = "下一步 >"
cancelText = "取消"
installText = "安装"
finishText = "完成"
removeText = "卸载"
removeRestText = "删除剩余文件"
continueText = "继续安装"
quitText = "退出安装"
overwriteText = "覆盖"
keepText = "保留"
cancelPrompt1 = "确实要退出安装吗?"
cancelPrompt2 = "安装尚未开始。确实要退出吗?"
cancelPrompt3 = "确实要跳过快捷方式吗?"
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
source = "files/lorvane.hlp"
folderKind = "WINDOWS_FOLDER"
compressed = true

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
source = "files/setup.bat"

[[files]]
source = "files/my.app.exe"
subfolder = "tools"
shortcutFlags = 3
shortcutDescription = "工具"
logForUninstall = true
)toml";

std::string WithLanguage(std::string_view language) {
  std::string manifest(kManifest);
  const std::string mark = "@LANGUAGE@";
  manifest.replace(manifest.find(mark), mark.size(), language);
  return manifest;
}

std::string BuildPackage(const std::filesystem::path& dir, std::string_view language,
                         std::string_view name) {
  TestMachine::WriteHostFile(dir / "manifest.toml", WithLanguage(language));
  const std::filesystem::path package = dir / name;
  const ProgramResult built = MakePackage(dir / "manifest.toml", package, BinPath("setup"));
  EXPECT_EQ(built.exitCode, 0) << built.err;
  std::filesystem::permissions(package, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return package.string();
}

// The package without its trailer "&LEN:%d,SEEK:%d.": the bytes before its last "&LEN:".
std::string CutTrailer(const std::string& package, const std::filesystem::path& to) {
  const std::string bytes = TestMachine::ReadHostFile(package);
  const std::size_t trailer = bytes.rfind("&LEN:");
  EXPECT_NE(trailer, std::string::npos);
  TestMachine::WriteHostFile(to, std::string_view(bytes).substr(0, trailer));
  std::filesystem::permissions(to, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return to.string();
}

}  // namespace

std::unique_ptr<E2eFixture::Packages> E2eFixture::packages_;

void E2eFixture::SetUpTestSuite() {
  setenv("TZ", "UTC", 1);
  tzset();
  packages_ = std::make_unique<Packages>();
  const std::filesystem::path& dir = packages_->dir.Path();
  const std::filesystem::path pictures =
      std::filesystem::path(LORVANE_SOURCE_DIR) / "demo/pictures";
  for (const char* picture : {"side.png", "splash.png", "background.png", "lorvane.ico"}) {
    TestMachine::CopyHostFile(pictures / picture, dir / "pictures" / picture);
  }
  TestMachine::CopyHostFile(E2E_PROGRAM, dir / "files" / "Lorvane.exe");
  TestMachine::CopyHostFile(E2E_MODULE, dir / "files" / "lorvhelp.dll");
  TestMachine::WriteHostFile(dir / "files" / "readme.txt", "Lorvane 2.0\r\nread me first\r\n");
  TestMachine::WriteHostFile(dir / "files" / "notes.txt", "new notes\r\n");
  TestMachine::WriteHostFile(dir / "files" / "DB.WMX", std::string(5000, 'D') + "packaged db");
  TestMachine::WriteHostFile(dir / "files" / "lorvane.ini", "[Lorvane]\r\nVersion=2\r\n");
  TestMachine::WriteHostFile(dir / "files" / "lorvane.hlp", std::string(3000, 'h') + "help");
  TestMachine::WriteHostFile(dir / "files" / "broken.ocx", "this is no module at all");
  TestMachine::WriteHostFile(dir / "files" / "setup.bat", "echo ran > bat-ran.txt\n");
  TestMachine::WriteHostFile(dir / "files" / "my.app.exe", "a tool");
  packages_->chinese = BuildPackage(dir, "TRUE", "Lorvane-setup.exe");
  packages_->english = BuildPackage(dir, "FALSE", "Lorvane-setup-en.exe");
  packages_->noTrailer = CutTrailer(packages_->chinese, dir / "no-trailer.exe");
}

void E2eFixture::TearDownTestSuite() { packages_.reset(); }

std::string E2eFixture::Source(std::string_view name) {
  return TestMachine::ReadHostFile(packages_->dir.Path() / "files" / name);
}

std::vector<std::string> E2eFixture::Run(const std::string& program,
                                         const std::vector<std::string>& script) {
  AutomatedRun run = RunAutomated(work_.Path(), program, script, {},
                                  {{"TZ", "UTC"},
                                   {"ENGINE_TEST_MODULE_LOG", WorkFile("module.log").string()},
                                   {"ENGINE_TEST_RUNS", WorkFile("runs.log").string()}});
  result_ = std::move(run.result);
  return std::move(run.log);
}

std::vector<std::string> E2eFixture::Only(const std::vector<std::string>& log,
                                          std::initializer_list<std::string_view> prefixes) {
  std::vector<std::string> kept;
  for (const std::string& line : log) {
    for (std::string_view prefix : prefixes) {
      if (line.starts_with(prefix)) {
        kept.push_back(line);
        break;
      }
    }
  }
  return kept;
}

std::string E2eFixture::RegExport(const std::string& key) {
  std::vector<std::string> args = {"reg", "export"};
  if (!key.empty()) args.push_back(key);
  const ProgramResult exported = RunProgram(BinPath("lorvane-machine"), args);
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  return exported.out;
}

std::string E2eFixture::Snapshot() {
  // The export first: it makes the machine when nothing has yet.
  std::ostringstream out;
  out << RegExport();
  const std::filesystem::path root = machine_.Root();
  std::map<std::string, std::string> items;
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = item.path().lexically_relative(root).string();
    if (item.is_directory()) {
      items[name] = "folder";
    } else {
      const std::string bytes = TestMachine::ReadHostFile(item.path());
      items[name] = std::to_string(bytes.size()) + " bytes, hash " +
                    std::to_string(std::hash<std::string>{}(bytes));
    }
  }
  for (const auto& [name, what] : items) out << name << ": " << what << '\n';
  return out.str();
}

void E2eFixture::PrepareTargets() {
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\readme.txt"), "old readme");
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\notes.txt"), "the user's notes");
  TestMachine::WriteHostFile(Host("C:\\Program Files\\Lorvane\\DB\\DB.WMX"), "the user's data");
  const std::filesystem::path ini = Host("C:\\WINDOWS\\Lorvane\\lorvane.ini");
  TestMachine::WriteHostFile(ini, "old ini");
  ASSERT_TRUE(fs::SetAttributes("C:\\WINDOWS\\Lorvane\\lorvane.ini", fs::kAttrReadOnly));
}

std::string E2eFixture::Folder(std::string_view name) {
  return text::GbkToUtf8(machine_.Get().SpecialFolder(name));
}

}  // namespace lorvane::test
