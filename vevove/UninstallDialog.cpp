/*
 * Puts the removal on screen. OnOK and OnCancel pass button presses to the Uninstaller, which
 * answers through the UninstallView methods; those only change controls, pause or end the dialog.
 * PressMain runs inside the button handler, so painting in the meantime has to be forced with
 * repaint. The flag busy_ marks that time, and both OnCancel and PreTranslateInput depend on it.
 */
#include "vevove/UninstallDialog.h"

#include <QWidget>
#include <chrono>
#include <thread>

#include "common/FileRange.h"
#include "common/IconFromBytes.h"
#include "platform/ui/FileErrorBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Painter.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinDefs.h"
#include "vevove/RunChoice.h"

namespace lorvane::vevove {
namespace {

constexpr int kHeadline = 1001;
constexpr int kStepLine = 1000;
constexpr int kAnimation = 1004;
constexpr int kProgress = 1002;
constexpr int kListBox = 1224;
constexpr std::uint32_t kAnimationResource = 129;
constexpr std::uint32_t kIconResource = 128;
// Pixels of the client area.
constexpr ui::Rect kListBoxRect{125, 35, 410, 220};
// The picture ends at x = 10 + 110 = 120, five pixels before the list box begins at 125.
constexpr int kSidePictureX = 10, kSidePictureY = 10;
constexpr int kSidePictureWidth = 110, kSidePictureHeight = 240;
constexpr ui::ColorRef kListText = ui::Rgb(0, 0, 160);
constexpr ui::ColorRef kListBackground = ui::Rgb(214, 211, 206);

// A range that cannot be read gives an empty vector, which the icon and picture loaders receive in
// place of an error.
std::vector<std::uint8_t> ProgramBytes(const std::string& path, std::int32_t offset,
                                       std::int32_t length) {
  return ReadFileRange(path, offset, length).value_or(std::vector<std::uint8_t>());
}

}  // namespace

// FileTitle is given the member programPath_, because the parameter of nearly the same name has
// been moved from by then. The Uninstaller receives *this while the dialog is still being built,
// so its constructor must not call the view: the controls and the later members do not exist yet.
UninstallDialog::UninstallDialog(UninstallSettings settings, std::string logPath,
                                 std::string programPath)
    : ui::Dialog(kTemplateId),
      programPath_(std::move(programPath)),
      uninstaller_(std::move(settings), std::move(logPath), FileTitle(programPath_), *this,
                   ProtectedFolders::OfMachine()) {}

bool UninstallDialog::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  LoadIcon();
  LoadSidePicture();
  // The same scale as the positions given to SetProgress: 250 stands for a quarter of the bar.
  GetDlgItem(kProgress).SetRange(0, 1000);
  GetDlgItem(kAnimation).Open(kAnimationResource);
  GetDlgItem(kAnimation).Show(false);
  // The other controls are set up before Start, which has this dialog as its view. The list box is
  // created only afterwards, so Start must not lead to ShowRemainingFiles.
  uninstaller_.Start();
  SetWindowText(uninstaller_.Settings().productName);
  CreateListBox();
  return true;
}

void UninstallDialog::LoadIcon() {
  const UninstallSettings& settings = uninstaller_.Settings();
  // Without an icon in the block, the program's own resource icon is used.
  if (settings.iconLength > 0)
    icon_ = LoadIconFromBytes(ProgramBytes(programPath_, settings.iconOffset, settings.iconLength));
  else
    icon_ = ui::Icon::FromResource(kIconResource);
  // The same icon serves as the large one (true) and the small one (false).
  SetIcon(icon_, true);
  SetIcon(icon_, false);
}

void UninstallDialog::LoadSidePicture() {
  const UninstallSettings& settings = uninstaller_.Settings();
  if (settings.pictureLength <= 0) return;
  // A picture that does not decode is simply not drawn.
  sidePicture_.LoadFromMemory(
      ProgramBytes(programPath_, settings.pictureOffset, settings.pictureLength));
}

void UninstallDialog::CreateListBox() {
  // Hidden until files remain; unsorted, so they stay in the order found.
  ui::Control list = CreateControl(ui::ControlKind::ListBox, kListBox, "", kListBoxRect,
                                   ui::WS_CHILD | ui::WS_BORDER | ui::WS_VSCROLL);
  list.SetColors(kListText, kListBackground);
}

void UninstallDialog::OnOK() {
  // Set before PressMain, since the whole removal happens within that call, and cleared only when
  // it has returned.
  busy_ = true;
  uninstaller_.PressMain();
  busy_ = false;
}

void UninstallDialog::OnCancel() {
  // A cancel during the removal is dropped, not kept for later.
  if (busy_) return;
  uninstaller_.PressCancel();
}

void UninstallDialog::OnPaint(ui::Painter& painter) {
  if (IsIconic()) {
    const ui::Rect client = GetClientRect();
    // Centres the icon; the added 1 rounds an odd remainder up: a client width of 36 and an icon
    // width of 33 give (36 - 33 + 1) / 2 = 2.
    painter.DrawIcon((client.Width() - icon_.Width() + 1) / 2,
                     (client.Height() - icon_.Height() + 1) / 2, icon_);
    return;
  }
  sidePicture_.Draw(painter, kSidePictureX, kSidePictureY, kSidePictureWidth, kSidePictureHeight);
}

bool UninstallDialog::PreTranslateInput() { return busy_; }

void UninstallDialog::SetHeadline(std::string_view text) { SetDlgItemText(kHeadline, text); }

void UninstallDialog::PlaceHeadline(int x, int y, int width, int height) {
  GetDlgItem(kHeadline).Move(ui::Rect::FromSize(x, y, width, height));
}

void UninstallDialog::SetStepLine(std::string_view text) { SetDlgItemText(kStepLine, text); }

// The removal reports after every file; the window paints what it shows once a display frame
// is due.
void UninstallDialog::SetProgress(int position) {
  GetDlgItem(kProgress).SetPos(position);
  // Here repaint() draws within the call, while update() would wait until the event loop gets
  // control back. Without a widget the position is still set.
  if (QWidget* widget = Widget(); widget && frames_.FrameDue()) widget->repaint();
}

void UninstallDialog::PlayAnimation() {
  GetDlgItem(kAnimation).Show(true);
  // From frame 0 to the last one (-1), repeated without end (-1).
  GetDlgItem(kAnimation).Play(0, -1, -1);
}

void UninstallDialog::StopAnimation() { GetDlgItem(kAnimation).Stop(); }

void UninstallDialog::CloseAnimation() { GetDlgItem(kAnimation).Close(); }

void UninstallDialog::SetMainCaption(std::string_view text) { SetDlgItemText(ui::IDOK, text); }

void UninstallDialog::EnableMain(bool enabled) { GetDlgItem(ui::IDOK).Enable(enabled); }

void UninstallDialog::MoveMainRight(int pixels) {
  ui::Control button = GetDlgItem(ui::IDOK);
  ui::Rect rect = button.GetRect();
  // Both edges shift by the same amount, so the width stays: 100 to 175 moved by 50 becomes 150 to
  // 225. The shift starts from the current place, so a second call moves the button further.
  rect.left += pixels;
  rect.right += pixels;
  button.Move(rect);
}

void UninstallDialog::SetCancelCaption(std::string_view text) {
  SetDlgItemText(ui::IDCANCEL, text);
}

void UninstallDialog::HideCancel() { GetDlgItem(ui::IDCANCEL).Show(false); }

void UninstallDialog::ShowRemainingFiles(const std::vector<std::string>& paths) {
  ui::Control list = GetDlgItem(kListBox);
  // Cleared first, so a repeated call replaces the list instead of adding to it.
  list.ResetContent();
  for (const std::string& path : paths) list.AddString(path);
  list.Show(true);
}

void UninstallDialog::ShowMessage(std::string_view caption, std::string_view text) {
  ui::MessageBox(this, text, caption, ui::MB_OK);
}

void UninstallDialog::ShowFileError(const fs::FileException& error) {
  ui::ShowFileErrorBox(this, error);
}

void UninstallDialog::Wait(std::uint32_t milliseconds) {
  // A plain pause of the window's thread; what was set so far is shown first.
  if (QWidget* widget = Widget()) widget->repaint();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The dialog ends with IDCANCEL whichever button led here; InitInstance does not look at the
// result.
void UninstallDialog::Close() { EndDialog(ui::IDCANCEL); }

}  // namespace lorvane::vevove
