#pragma once
// The framework's box for a file error: the error's standard message under the program's name,
// with an OK button and the exclamation icon.
#include "platform/fs/FileException.h"

namespace lorvane::ui {

class Window;

// Shows the box owned by `owner` (may be null) and returns once it is closed. Without a
// running application object the caption is empty.
void ShowFileErrorBox(const Window* owner, const fs::FileException& error);

}  // namespace lorvane::ui
