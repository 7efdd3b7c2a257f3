#include "backup-tool/Form1.h"

#include "backup-tool/BackupStamp.h"
#include "backup-tool/VostalTexts.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/RunTimeError.h"

namespace lorvane::vostal {

namespace {

constexpr std::uint32_t kIconId = 128;
constexpr ui::ColorRef kDarkRed = ui::Rgb(128, 0, 0);

}  // namespace

Form1::Form1(std::string ownFolder) : ownFolder_(std::move(ownFolder)) {}

bool Form1::Load(const std::string& startFolder) {
  if (!Create(text::Sys("数据备份及恢复"), 4830, 3945)) return false;
  SetIcon(ui::Icon::FromResource(kIconId), true);
  SetBackColor(ui::kColorWhite);
  AddControls();
  // The lists start at the process's current folder; the path label changes from the first
  // change on.
  Named("Dri").SetPath(startFolder);
  Named("Files").SetPath(startFolder);
  Wire();
  SetTopMost(true);
  CentreOnScreen();
  ShowWindow(true);
  SetActiveWindow();
  return true;
}

// The controls inside the frame are placed relative to it.
void Form1::AddControls() {
  AddFrame("Frame1", text::Sys("双击文件夹选定路径"), {0, 180, 4815, 3735});
  SetBackColor("Frame1", ui::kColorWhite);
  SetForeColor("Frame1", kDarkRed);
  AddLabel("Label1", text::Sys("驱动盘:"), {240, 360, 855, 255}, "Frame1");
  AddDriveList("Dri", {240, 600, 2415, 300}, "Frame1");
  SetBackColor("Dri", ui::kColorToolTip);
  AddLabel("Label2", text::Sys("文件夹:"), {240, 1080, 855, 255}, "Frame1");
  AddFolderList("Files", {240, 1320, 2415, 1770}, "Frame1");
  SetBackColor("Files", ui::kColorToolTip);
  AddLabel("CopyTo", text::Sys("路径:"), {120, 3240, 4575, 375}, "Frame1");
  AddButton("Vostal_OK", text::Sys("(&C) 开始备份"), {3120, 840, 1455, 615}, "Frame1");
  AddButton("plasterData_OK", text::Sys("(&R) 数据恢复"), {3120, 2160, 1455, 615}, "Frame1");
}

void Form1::Wire() {
  OnChange("Dri", [this] { DriveChanged(); });
  OnChange("Files", [this] { FolderChanged(); });
  OnClick("Vostal_OK", [this] {
    // The stamp is the time of the press, however long the question then waits.
    const std::string stamp = BackupStampNow();
    RunBackup(ownFolder_, ChosenFolder(), stamp, *this);
  });
  OnClick("plasterData_OK", [this] { RunRestore(ownFolder_, ChosenFolder(), *this); });
}

// A drive that is not ready never gets here: the drive list refuses it and stays.
void Form1::DriveChanged() { Named("Files").SetPath(Named("Dri").GetPath()); }

void Form1::FolderChanged() { Named("CopyTo").SetText(text::Sys("路径:") + ChosenFolder()); }

std::string Form1::ChosenFolder() const { return Named("Files").GetPath(); }

bool Form1::Confirm(const std::string& question) {
  return ui::MessageBox(this, question, BoxTitle(), ui::MB_YESNO | ui::MB_ICONQUESTION) ==
         ui::IDYES;
}

void Form1::Inform(const std::string& text) {
  ui::MessageBox(this, text, BoxTitle(), ui::MB_OK | ui::MB_ICONINFORMATION);
}

void Form1::ShowError(const std::exception& error) {
  ui::MessageBox(this, ui::RunTimeErrorDescription(error), BoxTitle(),
                 ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void Form1::Copying(bool started) {
  if (started)
    waitCursor_.emplace();
  else
    waitCursor_.reset();
}

}  // namespace lorvane::vostal
