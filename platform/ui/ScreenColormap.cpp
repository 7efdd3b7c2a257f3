/*
 * Compares the window's visual with each X screen's root visual and, on a match, replaces a
 * differing colormap by that screen's default. The window must already exist natively.
 */
#include "platform/ui/ScreenColormap.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace lorvane::ui {

void UseScreenColormap(QWidget* window) {
  // Tested before winId(), which would otherwise create the native window itself.
  if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_WState_Created)) return;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window->winId());
  // xcb replies are allocated with malloc, so the pointer releases them with free.
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                      nullptr),
      &std::free);
  if (!attributes) return;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
       xcb_screen_next(&it)) {
    const xcb_screen_t* screen = it.data;
    // A colormap belongs to one visual, so the default one only fits a window of the root visual.
    if (screen->root_visual != attributes->visual) continue;
    if (attributes->colormap != screen->default_colormap) {
      const std::uint32_t colormap = screen->default_colormap;
      xcb_change_window_attributes(connection, id, XCB_CW_COLORMAP, &colormap);
    }
    return;
  }
}

}  // namespace lorvane::ui
