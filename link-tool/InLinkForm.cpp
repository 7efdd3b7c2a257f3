#include "link-tool/InLinkForm.h"

#include "link-tool/LinkProcedure.h"
#include "platform/text/Gbk.h"
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/Icon.h"
#include "platform/ui/MessageBox.h"

namespace lorvane::link {
namespace {

using text::Sys;

constexpr std::uint32_t kIconId = 128;
// Dark teal text of the path box.
constexpr ui::ColorRef kPathText = ui::Rgb(0, 64, 64);

}  // namespace

InLinkForm::InLinkForm(std::string ownFolder) : ownFolder_(std::move(ownFolder)) {}

bool InLinkForm::Open() {
  if (!Create(Sys("选择账套(服务器数据库文件)"), 6075, 1830)) return false;
  SetBackColor(ui::kColorWhite);
  const ui::Icon icon = ui::Icon::FromResource(kIconId);
  SetIcon(icon, true);
  SetIcon(icon, false);
  AddLabel("Label1", Sys("服务器数据库:"), {120, 480, 1215, 255});
  SetBackColor("Label1", ui::kColorWhite);
  AddTextBox("Back_Path", "", {1320, 360, 3495, 495});
  SetBackColor("Back_Path", ui::kColorToolTip);
  SetForeColor("Back_Path", kPathText);
  AddButton("Com_back", Sys("浏览..."), {4920, 360, 975, 495});
  AddButton("Command1", Sys("(&Starting) 连接服务器..."), {1320, 1200, 3495, 495});
  OnClick("Com_back", [this] { Browse(); });
  OnClick("Command1", [this] { Link(); });
  CentreOnScreen();
  ShowWindow(true);
  return true;
}

// CommonDialog1: the file name cleared, one filter entry; a cancelled dialog leaves the file
// name empty, and so the box.
void InLinkForm::Browse() {
  ui::FileOpenDialog dialog;
  dialog.filter = Sys("数据库文件(.WMX)|*.WMX");
  dialog.fileName.clear();
  dialog.fileMustExist = false;  // the component's default: a typed name is taken as it is
  Named("Back_Path").SetText(dialog.Show(this).value_or(std::string()));
}

void InLinkForm::Link() {
  const LinkMessage message = RunLink(ownFolder_, Named("Back_Path").GetText());
  ui::MessageBox(this, message.text, kMessageCaption, ui::MB_OK | message.icon);
}

}  // namespace lorvane::link
