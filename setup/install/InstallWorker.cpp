/*
 * Carries out one install from start to end on the calling thread and reports each stage to the
 * view. RunInstall builds an InstallRun, whose Run adds up the stored lengths, places the entries
 * in list order, then handles setup.bat, the uninstaller and the registry. Steps hand their result
 * to Note, which collects real faults in failures_ and lets the install go on. That list feeds the
 * message box shown by End and is then returned to the caller.
 */
#include "setup/install/InstallWorker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/ShortenPath.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "setup/install/InstallPaths.h"
#include "setup/install/PlaceFile.h"
#include "setup/install/ProgramTitle.h"
#include "setup/install/RegistryEntries.h"
#include "setup/install/RemainingTime.h"
#include "setup/install/UninstallerDeployment.h"

namespace lorvane::setup {
namespace {

constexpr int kCopyingPage = 3;
constexpr int kCopyingLabel = 1;
constexpr int kRemainingLabel = 2;
constexpr std::uint32_t kPause = 500;
constexpr std::size_t kCopyingPathLength = 36;
constexpr int kProgressEnd = 1000;
// A box stays readable: the failures beyond these are counted, not listed.
constexpr std::size_t kMaxListedFailures = 20;

using RightClick = InstallFault (*)(std::string_view programPath, std::string_view menuText);

// Holds the state of a single run. The totals and the failure list are not reset, so each install
// needs a new object.
class InstallRun {
 public:
  InstallRun(InstallContext& context, InstallView& view)
      : context_(context),
        settings_(context.settings),
        view_(view),
        chinese_(context.Chinese()),
        copyingLabel_(settings_.pages[kCopyingPage].slots[kCopyingLabel].Str()),
        remainingLabel_(settings_.pages[kCopyingPage].slots[kRemainingLabel].Str()) {}

  std::vector<InstallFailure> Run() {
    Begin();
    PlaceEntries();
    // The batch file may hold up this thread, so the last entry's line and bar position are
    // painted first. It runs once every entry has been tried.
    view_.ShowNow();
    RunSetupBat(context_);
    DeployUninstaller();
    RegisterFileTypes();
    // The menu text goes in by reference to the settings, because AddRightClick may clear it
    // there.
    AddRightClick(settings_.fileMenuText, settings_.fileMenuProgram, AddFileRightClick,
                  "*\\shell\\");
    AddRightClick(settings_.folderMenuText, settings_.folderMenuProgram, AddFolderRightClick,
                  "folder\\shell\\");
    if (!settings_.registryKeyName.empty()) {
      Note("HKEY_CURRENT_USER\\Software\\" + settings_.registryKeyName,
           WriteInstallPath(settings_.registryKeyName, settings_.companyName,
                            context_.folders.install));
    }
    // What the install wrote reaches the disk before the log that records it is written.
    fs::FlushFileSystems(
        {context_.folders.install, context_.folders.system, context_.folders.windows});
    End();
    // A member is not moved implicitly on return; the explicit move avoids copying the list and
    // leaves the object spent.
    return std::move(failures_);
  }

 private:
  std::string Say(std::string_view chinese, std::string_view english) const {
    return chinese_ ? text::Sys(chinese) : std::string(english);
  }

  // Takes the outcome of a step as it is: None is dropped here, so callers need not test for
  // success.
  void Note(std::string path, InstallFault fault) {
    if (fault != InstallFault::None) failures_.push_back({std::move(path), fault});
  }

  // Keeps remaining_ equal to what the view shows, which PlaceEntries relies on to skip unchanged
  // texts.
  void SetRemaining(std::string text) {
    remaining_ = std::move(text);
    view_.SetRemainingTimeLine(remaining_);
  }

  void Begin() {
    SetRemaining(copyingLabel_ + "...");
    view_.SetCopyingLine(Say("正在获取文件信息...", "Geting files information..."));
    for (const FileEntry& entry : settings_.fileList.Entries()) total_ += entry.storedLength;
    // One thousandth of the total, so that bytes done divided by it give a bar position from 0 to
    // 1000.
    unit_ = static_cast<double>(total_) * 0.001;
    view_.Wait(kPause);
    // The clock starts after the pause, so the half second does not count in the time estimate.
    begin_ = view_.TickCount();
  }

  void PlaceEntries() {
    RemainingTime estimate(total_, remainingLabel_, chinese_);
    const std::int32_t count = settings_.fileList.Count();
    // Carried from entry to entry, so that a row of files in one folder has its folders created
    // once.
    std::string madeFolder;
    for (std::int32_t i = 0; i < count; ++i) {
      // This also moves the file list's cursor to entry i before PlaceFile runs.
      const std::string path = TargetPath(settings_.fileList, i, context_.folders, &madeFolder);
      view_.SetCopyingLine(copyingLabel_ + " " + ShortenPath(path, kCopyingPathLength) + " ");
      Note(path, PlaceFile(context_, i, path));
      // Counted even when the entry failed, so the bar and the estimate still advance through the
      // whole list.
      done_ += settings_.fileList.Entries()[static_cast<std::size_t>(i)].storedLength;
      // Unsigned subtraction stays right when the tick count wraps past its 32-bit end: 16 minus
      // 0xFFFFFFF0 gives 32.
      const std::uint32_t elapsed = view_.TickCount() - begin_;
      if (auto text = estimate.Update(done_, elapsed); text && *text != remaining_) {
        SetRemaining(std::move(*text));
      }
      view_.SetProgress(Position());
      view_.Repaint();
    }
  }

  // trunc(done / unit), kept on the bar. With nothing to place there is no fraction to show
  // and the bar stays at 0 until the end sets it full.
  int Position() const {
    // With a total of 200000 the unit is 200, and 50000 bytes done give position 250. The negated
    // test stops a zero unit before the division.
    if (!(unit_ > 0)) return 0;
    const double position = std::trunc(static_cast<double>(done_) / unit_);
    if (!(position > 0)) return 0;
    return position < kProgressEnd ? static_cast<int>(position) : kProgressEnd;
  }

  void DeployUninstaller() {
    if (WriteUninstaller(context_)) return;
    // The error code is read before the message box opens, since later calls could replace it. The
    // failure is shown at once and appears again in the final list.
    Note(context_.folders.install + "vevove.exe", FaultFromFileError(fs::LastError()));
    view_.ShowMessage(ProgramTitle(),
                      Say("创建 vevove.exe 失败!", "Create file vevove.exe failure!"));
  }

  void RegisterFileTypes() {
    const auto& types = settings_.fileTypes;
    // Returning here also skips the status line and its pause when neither of the first two types
    // is set.
    if (types[0].extension.Empty() && types[1].extension.Empty()) return;
    view_.SetCopyingLine(Say("正在创建文件类型关联...", "Creating file type..."));
    view_.Wait(kPause);
    for (const FileTypeSetting& type : types) {
      if (type.extension.Empty()) continue;
      Note("HKEY_CLASSES_ROOT\\." + type.extension.Str(),
           RegisterFileType(type.extension.View(),
                            ResolveFolderPath(type.program.View(), context_.folders)));
    }
  }

  // A program that is not there drops the entry, and the log will not list it.
  void AddRightClick(std::string& menuText, const std::string& program, RightClick add,
                     std::string_view parentKey) {
    if (menuText.empty()) return;
    const std::string path = ResolveFolderPath(program, context_.folders);
    if (fs::Exists(path)) {
      Note("HKEY_CLASSES_ROOT\\" + std::string(parentKey) + menuText, add(path, menuText));
    } else {
      // The emptied text is the mark that no entry was made; a failed registry write keeps the
      // text and is noted instead.
      menuText.clear();
    }
  }

  void End() {
    view_.SetCopyingLine(Say("安装完成", "Install complete"));
    SetRemaining(Say("估计剩余时间0秒.", "0 seconds have been left."));
    // Set outright, because Position stays at 0 for an empty total and its truncation may stop
    // just short of the end.
    view_.SetProgress(kProgressEnd);
    view_.StopAnimation();
    view_.Wait(kPause);
    if (!failures_.empty()) view_.ShowMessage(ProgramTitle(), FailureListText(failures_, chinese_));
    view_.ShowFinishPage();
  }

  InstallContext& context_;
  // The labels below are read through this reference in the constructor, and members are
  // initialised in declaration order, so it must stay above them.
  SetupSettings& settings_;
  InstallView& view_;
  const bool chinese_;
  const std::string copyingLabel_;
  const std::string remainingLabel_;
  std::string remaining_;  // what the remaining-time line shows
  std::int64_t total_ = 0;
  std::int64_t done_ = 0;
  double unit_ = 0.0;
  std::uint32_t begin_ = 0;
  std::vector<InstallFailure> failures_;
};

}  // namespace

std::vector<InstallFailure> RunInstall(InstallContext& context, InstallView& view) {
  return InstallRun(context, view).Run();
}

std::string FailureListText(const std::vector<InstallFailure>& failures, bool chinese) {
  std::string text = chinese
                         ? text::Sys("以下文件或注册表项未能写入:")
                         : std::string("The following files or registry entries were not written:");
  const std::size_t listed = std::min(failures.size(), kMaxListedFailures);
  for (std::size_t i = 0; i < listed; ++i)
    text += "\r\n" + failures[i].path + " (" + FaultText(failures[i].fault, chinese) + ")";
  // 23 failures give 20 lines and a closing "and 3 more"; with 20 or fewer that line is left out.
  if (const std::size_t more = failures.size() - listed; more > 0) {
    text += chinese ? text::Sys("\r\n另有 ") + std::to_string(more) + text::Sys(" 项")
                    : "\r\nand " + std::to_string(more) + " more";
  }
  return text;
}

}  // namespace lorvane::setup
