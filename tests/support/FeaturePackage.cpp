/*
 * Provides the fixture for installing one package that uses many installer options: manifest text,
 * the source files it names, the build, and the older files an install meets. WriteFeatureSources
 * fills a folder, and BuildFeaturePackage must then get that same folder, because the manifest
 * names its sources relative to it. PrepareFeatureTargets works on the machine instead, and has to
 * run before the install for the copy policies to find existing files. File names tie the parts
 * together, so a renamed entry must change in the manifest, in the sources and, where present,
 * among the prepared targets.
 */
#include "tests/support/FeaturePackage.h"

#include <gtest/gtest.h>

#include "platform/fs/Files.h"
#include "tests/support/MakePackage.h"

namespace lorvane::test {
namespace {

// Every feature of the script; @LANGUAGE@ is the language flag.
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

// Joins without a separator, as kFeatureApp already ends in a backslash: DB\DB.WMX gives
// C:\Program Files\Lorvane\DB\DB.WMX.
std::string FeatureApp(std::string_view name) {
  return std::string(kFeatureApp) + std::string(name);
}

std::string FeatureManifest(std::string_view languageFlag) {
  std::string manifest(kManifest);
  const std::string_view mark = "@LANGUAGE@";
  // Replaces the first mark only, which is enough while the manifest holds one; the quotes stay in
  // the template, so FALSE gives languageFlag = "FALSE". Without the mark, find returns npos and
  // replace throws std::out_of_range.
  manifest.replace(manifest.find(mark), mark.size(), languageFlag);
  return manifest;
}

void WriteFeatureSources(const std::filesystem::path& dir, const std::filesystem::path& program,
                         const std::filesystem::path& module) {
  const std::filesystem::path pictures =
      std::filesystem::path(LORVANE_SOURCE_DIR) / "demo" / "pictures";
  // These are the four pictures the manifest refers to; their path below dir has to match its
  // pictures/ entries.
  for (const char* picture : {"side.png", "splash.png", "background.png", "lorvane.ico"}) {
    TestMachine::CopyHostFile(pictures / picture, dir / "pictures" / picture);
  }
  const std::filesystem::path files = dir / "files";
  TestMachine::CopyHostFile(program, files / "Lorvane.exe");
  TestMachine::CopyHostFile(module, files / "lorvhelp.dll");
  // The text differs from what PrepareFeatureTargets puts at the same target, so the bytes show
  // which of the two files survived an install. The same holds for notes.txt, DB.WMX and
  // lorvane.ini.
  TestMachine::WriteHostFile(files / "readme.txt", "Lorvane 2.0\r\nread me first\r\n");
  TestMachine::WriteHostFile(files / "notes.txt", "new notes\r\n");
  // The manifest marks this entry compressed: 5000 equal bytes shrink well, and the distinct tail
  // shows whether the end came through. The size is 5011 bytes.
  TestMachine::WriteHostFile(files / "DB.WMX", std::string(5000, 'D') + "packaged db");
  TestMachine::WriteHostFile(files / "lorvane.ini", "[Lorvane]\r\nVersion=2\r\n");
  TestMachine::WriteHostFile(files / "lorvane.hlp", std::string(3000, 'h') + "help");
  // Plain text under a module's name, so it cannot be loaded as one.
  TestMachine::WriteHostFile(files / "broken.ocx", "this is no module at all");
  TestMachine::WriteHostFile(files / "busy.exe", "the new busy program");
  // Running the script would leave bat-ran.txt in its working folder, which makes a run visible.
  TestMachine::WriteHostFile(files / "setup.bat", "echo ran > bat-ran.txt\n");
  TestMachine::WriteHostFile(files / "my.app.exe", "a tool");
}

// Reads back what WriteFeatureSources wrote, so expected bytes need no second copy in a test.
std::string FeatureSource(const std::filesystem::path& dir, std::string_view name) {
  return TestMachine::ReadHostFile(dir / name);
}

ProgramResult BuildFeaturePackage(const std::filesystem::path& dir, std::string_view languageFlag,
                                  const std::filesystem::path& package, const std::string& stub) {
  return MakePackage(dir, FeatureManifest(languageFlag), package, stub);
}

// ASSERT_TRUE needs a function returning void and leaves just this function on failure, so a
// caller that must stop has to check for the fatal failure itself.
void PrepareFeatureTargets(TestMachine& machine) {
  TestMachine::WriteHostFile(machine.Host(FeatureApp("readme.txt")), "old readme");
  TestMachine::WriteHostFile(machine.Host(FeatureApp("notes.txt")), "the user's notes");
  TestMachine::WriteHostFile(machine.Host(FeatureApp("DB\\DB.WMX")), "the user's data");
  TestMachine::WriteHostFile(machine.Host("C:\\WINDOWS\\Lorvane\\lorvane.ini"), "old ini");
  // Comes after the write because the file has to exist before it can get an attribute.
  ASSERT_TRUE(fs::SetAttributes("C:\\WINDOWS\\Lorvane\\lorvane.ini", fs::kAttrReadOnly));
}

}  // namespace lorvane::test
