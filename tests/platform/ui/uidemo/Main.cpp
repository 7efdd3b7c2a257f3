// The layer's test program. Modes (first argument):
//   dialog        modal dialog 100; prints its values when it ends
//   list          modeless main window 101
//   folders       modeless tool window 105 with a drive list and a folder list
//   timer         dialog 102 ending itself after five timer ticks
//   paint [popup] dialog 102 painting; "popup" gives it an owned popup reaching beyond it
//   wizard [long] three-page wizard; "long" gives page 1 a label over its 47-byte limit
//   browse [SEL]  folder browser; prints the chosen folder
//   open [DIR]    open-file dialog; prints the chosen file
//   message TYPE  message box with buttons TYPE (a number); prints the answer
//   bad           dialog from a template that does not parse
// The exit status is the result of the mode's window.
#include <iostream>
#include <string>
#include <vector>

#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/FolderBrowser.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "tests/platform/ui/uidemo/DemoDialog.h"
#include "tests/platform/ui/uidemo/FolderWindow.h"
#include "tests/platform/ui/uidemo/ListWindow.h"
#include "tests/platform/ui/uidemo/PaintWindow.h"
#include "tests/platform/ui/uidemo/WizardPages.h"

namespace uidemo {

using namespace lorvane::ui;
using lorvane::text::GbkToUtf8;
using lorvane::text::Sys;
using lorvane::text::Utf8ToGbk;

class DemoApp : public Application {
 public:
  explicit DemoApp(std::vector<std::string> args) : args_(std::move(args)) {}

 protected:
  bool InitInstance() override;
  int ExitInstance() override { return status_ >= 0 ? status_ : Application::ExitInstance(); }

 private:
  std::string Arg(std::size_t i) const { return i < args_.size() ? args_[i] : std::string(); }
  void Dialog100();
  void Wizard();
  void Browse();
  void Open();

  std::vector<std::string> args_;
  ListWindow list_;
  FolderWindow folders_;
  int status_ = -1;
};

void DemoApp::Dialog100() {
  DemoDialog dialog;
  status_ = dialog.DoModal();
  std::cout << "result " << status_ << " name=" << GbkToUtf8(dialog.name)
            << " option=" << dialog.option << " choice=" << dialog.choice << std::endl;
}

void DemoApp::Wizard() {
  SidePanel panel;
  WelcomePage welcome(Arg(1) == "long" ? std::string(60, 'x') : Sys("欢迎使用"), panel);
  AgreementPage agreement;
  NamePage name(panel);
  DemoSheet sheet(Sys("向导"), panel);
  sheet.AddPage(&welcome);
  sheet.AddPage(&agreement);
  sheet.AddPage(&name);
  sheet.SetWizardMode();
  SetMainWindow(&sheet);
  int result = sheet.DoModal();
  SetMainWindow(nullptr);
  std::cout << "wizard " << result << " name=" << GbkToUtf8(name.Name()) << std::endl;
  status_ = result == ID_WIZFINISH ? 0 : result;  // exit statuses have 8 bits
}

// OK is enabled for folders below a drive root only; the status line shows the selection.
void DemoApp::Browse() {
  FolderBrowser browser;
  browser.caption = Sys("选择文件夹");
  browser.hint = Sys("请选择安装目录:");
  browser.initialSelection = Utf8ToGbk(Arg(1));
  browser.callback = [](FolderBrowser& b, FolderBrowser::Event event, const std::string& path) {
    if (event == FolderBrowser::Event::Initialized) b.SetOkText(Sys("好"));
    b.SetStatusText(path);
    b.EnableOk(path.size() > 3);
  };
  auto chosen = browser.Browse(nullptr);
  std::cout << "chose " << (chosen ? GbkToUtf8(*chosen) : std::string("none")) << std::endl;
  status_ = chosen ? 0 : 1;
}

void DemoApp::Open() {
  FileOpenDialog dialog;
  dialog.title = Sys("打开数据库");
  dialog.filter = "Text (*.txt)|*.txt|All (*.*)|*.*||";
  dialog.initialFolder = Utf8ToGbk(Arg(1));
  auto chosen = dialog.Show(nullptr);
  std::cout << "opened " << (chosen ? GbkToUtf8(*chosen) : std::string("none")) << std::endl;
  status_ = chosen ? 0 : 1;
}

bool DemoApp::InitInstance() {
  std::string mode = Arg(0);
  if (mode == "dialog")
    Dialog100();
  else if (mode == "wizard")
    Wizard();
  else if (mode == "browse")
    Browse();
  else if (mode == "open")
    Open();
  else if (mode == "timer" || mode == "paint") {
    PaintWindow window(mode == "timer", mode == "paint" && Arg(1) == "popup");
    status_ = window.DoModal();
  } else if (mode == "message") {
    status_ = MessageBox(nullptr, Sys("第一行\r\n第二行"), Sys("标题"),
                         static_cast<unsigned>(std::stoul(Arg(1))));
    std::cout << "answer " << status_ << std::endl;
  } else if (mode == "bad") {
    Dialog dialog(103);
    status_ = dialog.DoModal() == -1 ? 9 : 0;
  } else if (mode == "folders") {
    if (!folders_.Create(nullptr)) return false;
    SetMainWindow(&folders_);
    return true;
  } else if (mode == "list") {
    if (!list_.Create(nullptr)) return false;
    SetMainWindow(&list_);
    return true;
  } else {
    std::cerr << "unknown mode\n";
    status_ = 2;
  }
  return false;
}

}  // namespace uidemo

int main(int argc, char** argv) {
  uidemo::DemoApp app(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  return app.Run(argc, argv);
}
