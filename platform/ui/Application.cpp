/*
 * Runs a program from start to exit status: Run sets up fonts and name, creates the QApplication,
 * starts the automation, calls InitInstance and enters the message loop. PostQuitMessage records
 * its status in globals that Run and the base ExitInstance read afterwards.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Automation.h"
#include "platform/ui/FontConfig.h"

namespace lorvane::ui {

namespace {

Application* g_current = nullptr;
bool g_quitPending = false;
int g_quitStatus = 0;

// The file name of the running program without folder and extension.
std::string ProgramName(const char* argv0) {
  std::string path = fs::ModuleFileName();
  if (path.empty() && argv0) path = text::Utf8ToGbk(argv0);
  std::size_t cut = 0;
  // The later of the two separators wins, so C:\Apps\Setup.exe gives Setup.
  for (char separator : {'\\', '/'})
    if (std::size_t at = text::FindLast(path, separator); at != std::string::npos)
      cut = std::max(cut, at + 1);
  std::string name = path.substr(cut);
  std::size_t dot = text::FindLast(name, '.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Windows left open when the program ends go before the QApplication does.
void DeleteRemainingWindows() {
  // Deleting one window may delete another in the list; its QPointer then turns null, and deleting
  // null does nothing.
  std::vector<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.emplace_back(w);
  for (auto& w : windows) delete w.data();
}

}  // namespace

Application::Application() { g_current = this; }

Application::~Application() {
  if (g_current == this) g_current = nullptr;
}

Application* Application::Current() { return g_current; }

// The status last given to PostQuitMessage, or 0 when there was none.
int Application::ExitInstance() { return g_quitStatus; }

int Application::Run(int argc, char** argv) {
  InstallFontConfig();
  appName_ = ProgramName(argc > 0 ? argv[0] : nullptr);
  int status = 0;
  {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Automation::Instance().Start();
    // A quit posted during InitInstance comes before the loop exists, so the flag keeps exec from
    // starting and waiting.
    if (InitInstance() && !g_quitPending) app.exec();
    status = ExitInstance();
    DeleteRemainingWindows();
    Automation::Instance().LogExit(status);
  }
  return status;
}

void PostQuitMessage(int status) {
  g_quitPending = true;
  g_quitStatus = status;
  if (QCoreApplication::instance()) QCoreApplication::exit(status);
}

}  // namespace lorvane::ui
