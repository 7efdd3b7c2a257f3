/*
 * Puts a demo product on a test machine and records the machine's state, so that tests can compare
 * it before and after a removal. Install builds a package from the manifest below and installs it
 * through the wizard or the engine; only then is there an uninstaller for InstalledUninstaller to
 * hand to Run. Take lists files and registry lines as sets, and Missing compares two such sets in
 * one direction. Run keeps the process result in last_, which the next run overwrites, including
 * the one Install makes for the wizard.
 */
#include "tests/vevove/e2e/RemovalFixture.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/fs/Files.h"
#include "platform/registry/Registry.h"
#include "platform/text/Gbk.h"
#include "setup/core/LoadPackage.h"
#include "setup/install/InstallFolders.h"
#include "setup/install/InstallWorker.h"
#include "setup/pages/FinishSteps.h"
#include "tests/setup/engine/RecordingView.h"
#include "tests/setup/support/OkQuestioner.h"
#include "tests/support/AutomatedRun.h"
#include "tests/support/MakePackage.h"

namespace lorvane::test {
namespace {

// The word LANGUAGE is filled in by Install before the build. The last file is not marked for the
// log, so it is expected to outlive the removal. Paths stand in single quotes because TOML then
// leaves their backslashes alone.
constexpr std::string_view kManifest = R"toml(
[product]
productName = "演示"
sidePicture = "pictures/side.bmp"
icon = "pictures/setup.ico"

[[product.fileTypes]]
extension = "dmo"
program = 'INSTALL_FOLDER\Demo.exe'

[system]
uninstallerTexts = [
  'HKEY_CURRENT_USER|Software\演示\Cache',
  'hkey_current_user|Software\演示Keep',
  'HKEY_CURRENT_USER|Software\Microsoft\Windows\CurrentVersion\Run|演示',
  'HKEY_NOWHERE|Software\演示|Setting',
]
registryKeyName = '演示公司\演示'
companyName = "演示公司"
fileMenuText = "用演示打开"
fileMenuProgram = 'INSTALL_FOLDER\Demo.exe'
folderMenuText = "备份到此"
folderMenuProgram = 'INSTALL_FOLDER\Demo.exe'

[interface]
languageFlag = "LANGUAGE"
finishText = "完成"
removeText = "卸载"
removeRestText = "删除剩余文件"
uninstallHint = "单击“卸载”删除演示。"

[[files]]
source = "files/Demo.exe"
compressed = true
shortcutFlags = ["desktop", "startMenu", "programGroup"]
shortcutName = "演示"
logForUninstall = true
quickLaunch = true

[[files]]
source = "files/readme.txt"
shortcutFlags = ["programGroup"]
shortcutGroupFolder = "文档"
logForUninstall = true

[[files]]
source = "files/DB.WMX"
subfolder = "DB"
logForUninstall = true

[[files]]
source = "files/demo.ini"
folderKind = "WINDOWS_FOLDER"
subfolder = "演示"
logForUninstall = true

[[files]]
source = "files/shared.ocx"
folderKind = "SYSTEM_FOLDER"
)toml";

// Changes the first match only and returns the text unchanged when there is none. The manifest's
// placeholder must therefore not appear in capitals any earlier.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Key lines as "[KEY]" and value lines as "[KEY] name=value", so that a value that stays
// while its key changes shows up by itself.
std::set<std::string> RegistryLines(const std::string& exportUtf8) {
  std::set<std::string> lines;
  std::istringstream in(exportUtf8);
  std::string key;
  for (std::string line; std::getline(in, line);) {
    // getline leaves the CR of a CR LF line end. It has to go before the test for an empty line,
    // or blank lines would be taken for values.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line == "REGEDIT4") continue;
    if (line.front() == '[') {
      // Remembered for the value lines that follow, since equal values under two keys would
      // otherwise merge into one line of the set.
      key = line;
      lines.insert(key);
    } else {
      lines.insert(key + " " + line);
    }
  }
  return lines;
}

}  // namespace

// Direction matters: Missing(before, after) gives what vanished, Missing(after, before) what was
// added. The sets' own order is what set_difference needs, and the result is sorted too.
std::vector<std::string> Missing(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

RemovalFixture::RemovalFixture() {
  fs::Machine::Current();  // the machine with its defaults, before any snapshot
}

// A failed ASSERT only returns from this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void RemovalFixture::Install(bool chinese, std::string_view installFolder, bool wizard) {
  const std::filesystem::path& dir = sources_.Path();
  TestMachine::WriteHostFile(dir / "files" / "Demo.exe",
                             "the demo program " + std::string(3000, 'd'));
  TestMachine::WriteHostFile(dir / "files" / "readme.txt", "read me\r\n");
  TestMachine::WriteHostFile(dir / "files" / "DB.WMX", std::string(2000, 'D'));
  TestMachine::WriteHostFile(dir / "files" / "demo.ini", "[Demo]\r\n");
  TestMachine::WriteHostFile(dir / "files" / "shared.ocx", "not a module");
  TestMachine::WriteHostFile(dir / "pictures" / "side.bmp", "BM not really a bitmap");
  // The length is given because the literal starts with a zero byte; without it the string would
  // be empty.
  TestMachine::WriteHostFile(dir / "pictures" / "setup.ico", std::string("\0\0\1\0", 4) + "junk");
  const std::filesystem::path package = dir / "demo-setup.exe";
  // The stub is read here, so a test that wants another one must set stub_ before it calls
  // Install.
  const ProgramResult built = MakePackage(
      dir, Replace(std::string(kManifest), "LANGUAGE", chinese ? "TRUE" : "FALSE"), package, stub_);
  ASSERT_EQ(built.exitCode, 0) << built.err;

  if (wizard) {
    // The package as a user runs it: through the wizard's five pages, every shortcut ticked.
    std::filesystem::permissions(package, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::vector<std::string> log =
        Run(package.string(),
            {"click 12324", "check 1001", "click 12324", "type 1000 " + std::string(installFolder),
             "click 12324", "wait 12325", "check 1003", "check 1005", "click 12325"});
    ASSERT_EQ(last_.exitCode, 0) << last_.err;
    // An exit code of 0 alone does not show how far the wizard came, so the log must also hold its
    // page 5.
    ASSERT_TRUE(std::find(log.begin(), log.end(), "page 5") != log.end());
    return;
  }
  // Without the setup program: the install side through the engine, as the pages drive it.
  const std::string packagePath = machine_.Get().WinPath(package).value();
  setup::SetupSettings settings;
  ASSERT_EQ(setup::LoadPackage(packagePath, settings), 1);
  OkQuestioner questioner;
  RecordingInstallView installView;
  RecordingFinishView finishView;
  // The folder arrives in UTF-8 and is converted to GBK, the encoding the setup code works with.
  setup::InstallContext context{settings, packagePath,
                                setup::MachineInstallFolders(text::Utf8ToGbk(installFolder)),
                                questioner};
  setup::RunInstall(context, installView);
  // Runs after the install and with the same folders, so that both steps work on one destination.
  setup::RunFinishSteps(settings, context.folders,
                        setup::FinishChoices{true, true, true, false, false}, finishView);
  // Trouble is read from what the view recorded: a single message or file error in the finish
  // steps fails the install.
  ASSERT_TRUE(finishView.messages.empty() && finishView.fileErrors.empty());
}

Snapshot RemovalFixture::Take() {
  Snapshot snapshot;
  const std::filesystem::path root = machine_.Get().Root();
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    // The names to skip are compared with the start of the path relative to the root, so a file
    // whose name begins with a dot deeper down, as in drives/C, still counts. Everything inside a
    // skipped dot folder is skipped too, because its path starts with the same dot.
    const std::string relative = it->path().lexically_relative(root).string();
    // The machine's own files: the registry (compared by its export), its lock, settings.
    if (relative.rfind("registry.reg", 0) == 0 || relative.rfind(".", 0) == 0 ||
        relative == "machine.toml")
      continue;
    // is_directory follows links, so a link to a folder is excluded here and listed without the
    // slash. The iterator does not enter such links, which keeps their targets' contents out of
    // the snapshot.
    snapshot.files.insert(relative + (it->is_directory() && !it->is_symlink() ? "/" : ""));
  }
  snapshot.registry =
      RegistryLines(text::GbkToUtf8(registry::Registry::Current().Export().value()));
  return snapshot;
}

std::string RemovalFixture::InstalledUninstaller(std::string_view folder) {
  // The folder comes without a closing backslash, unlike the one given to Install: "D:" becomes
  // "D:\vevove.exe".
  const std::filesystem::path program = Host(std::string(folder) + "\\vevove.exe");
  // A double click in the shell: the layer starts an .exe with its read permission.
  std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  return program.string();
}

std::vector<std::string> RemovalFixture::Run(const std::string& program,
                                             const std::vector<std::string>& script,
                                             const std::vector<std::string>& args) {
  AutomatedRun run = RunAutomated(runDir_.Path(), program, script, args);
  last_ = std::move(run.result);
  // A member of a local variable is not moved by a plain return, so the move is spelled out to
  // avoid copying the log.
  return std::move(run.log);
}

bool RemovalFixture::Exists(std::string_view winPathUtf8) {
  return fs::Exists(text::Utf8ToGbk(winPathUtf8));
}

}  // namespace lorvane::test
