#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace lorvane::ui {

int ScreenWidth() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int ScreenHeight() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

}  // namespace lorvane::ui
