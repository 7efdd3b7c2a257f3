#pragma once
// The application object of a program (one per process). Run starts the user interface: it
// points FONTCONFIG_FILE at the project's font configuration (unless already set), creates the
// QApplication, starts the automation (LORVANE_UI_SCRIPT, LORVANE_UI_LOG) and calls
// InitInstance. When InitInstance returns true the message loop runs until the main window is
// destroyed; the program's exit status is ExitInstance's result (logged as "exit STATUS").
//
//   int main(int argc, char** argv) { CSetupApp app; return app.Run(argc, argv); }
#include <string>

namespace lorvane::ui {

class Window;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  int Run(int argc, char** argv);

  // The running application object (null before construction).
  static Application* Current();

  // The window that the automation falls back to and whose destruction ends the loop.
  void SetMainWindow(Window* window) { mainWindow_ = window; }
  Window* MainWindow() const { return mainWindow_; }

  // The program's name: its file name without extension (caption of the framework's boxes).
  const std::string& AppName() const { return appName_; }

 protected:
  // The program; false ends it (as a dialog-based program does once its dialog has closed).
  virtual bool InitInstance() = 0;
  // Exit status; base: 0.
  virtual int ExitInstance();

 private:
  Window* mainWindow_ = nullptr;
  std::string appName_;
};

// Ends the message loop of Run with `status` (PostQuitMessage).
void PostQuitMessage(int status);

}  // namespace lorvane::ui
