#pragma once
// On an X display, gives a top-level window the screen's default colormap. Qt makes a
// colormap of its own for every visual, so each of its windows carries a colormap other than
// the screen's; screen readers that tile the screen by visual and colormap (xwd and its kin)
// then read a window that lies wholly inside another from the lower one and get a blank.
// With the default colormap every window of the program reads as the screen shows it.
class QWidget;

namespace lorvane::ui {

// Nothing off X, for a window of another visual than the screen's, or before it exists.
void UseScreenColormap(QWidget* window);

}  // namespace lorvane::ui
