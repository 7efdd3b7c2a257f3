#include "platform/ui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace lorvane::ui {

// The platform sets the cursor of the program's windows at once, without waiting for the event
// loop, so it shows during work that does not return to the loop.
WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

bool WaitCursor::Showing() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

}  // namespace lorvane::ui
