// The demo product's program, Lorvane.exe: a small front end. It opens Lorvane.mde beside it
// (with the password of the Quarnel.ini there), reads the stock rows through the linked
// tables and shows them in a window, so that a re-link by Quarnel shows the other books. The
// rows also go to standard output, for the demo script.
#include <iostream>

#include "demo/program/StockRows.h"
#include "link-tool/LinkProcedure.h"
#include "link-tool/PasswordSetting.h"
#include "platform/db/DbError.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

namespace {

using namespace lorvane;
using text::Sys;

constexpr int kBackEndLabel = 1001;
constexpr int kStockList = 1002;

class StockWindow : public ui::Dialog {
 public:
  explicit StockWindow(demo::StockView view) : Dialog(100), view_(std::move(view)) {}

 protected:
  bool OnInitDialog() override {
    Dialog::OnInitDialog();
    SetDlgItemText(kBackEndLabel, Sys("数据库: ") + view_.backEnd);
    for (const std::string& line : view_.lines) GetDlgItem(kStockList).AddString(line);
    return true;
  }
  void OnCancel() override { DestroyWindow(); }

 private:
  demo::StockView view_;
};

class FrontEndApp : public ui::Application {
 protected:
  bool InitInstance() override {
    const std::string folder = fs::ModuleFolder();
    const link::PasswordSetting setting = link::ReadPasswordSetting(folder);
    try {
      if (!setting.password) throw db::DbError(db::DbErrorKind::Engine, setting.failure);
      demo::StockView view = demo::ReadStock(folder, *setting.password);
      std::cout << text::GbkToUtf8(Sys("数据库: ") + view.backEnd) << "\n";
      for (const std::string& line : view.lines) std::cout << "  " << text::GbkToUtf8(line) << "\n";
      std::cout.flush();
      window_.emplace(std::move(view));
    } catch (const db::DbError& e) {
      std::cerr << "Lorvane: " << text::GbkToUtf8(e.Description()) << "\n";
      ui::MessageBox(nullptr, e.Description(), link::kMessageCaption, ui::MB_OK | ui::MB_ICONSTOP);
      status_ = 1;
      return false;
    }
    if (!window_->Create(nullptr)) return false;
    SetMainWindow(&*window_);
    return true;
  }
  int ExitInstance() override { return status_; }

 private:
  std::optional<StockWindow> window_;
  int status_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  FrontEndApp app;
  return app.Run(argc, argv);
}
