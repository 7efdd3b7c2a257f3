/*
 * Asks Qt for the primary screen on every call and keeps nothing, so a changed screen shows in the
 * next call. Without a screen the sizes are 0.
 */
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

int ScreenDpiX() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Qt gives a fractional value; 95.9 becomes 96.
  return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

int ScreenDpiY() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace lorvane::ui
