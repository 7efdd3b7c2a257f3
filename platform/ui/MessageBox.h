#pragma once
// Message boxes as MessageBox shows them: the text, the caption, buttons by MB_OK,
// MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL, MB_RETRYCANCEL, MB_ABORTRETRYIGNORE and an icon by
// MB_ICON*. The result is the id of the pressed button (IDOK, IDCANCEL, IDYES, IDNO, ...); Esc
// and the close box give IDCANCEL where there is a Cancel button (IDOK for a box with OK
// only). Under automation the box logs `message "<caption>" "<text>"`.
#include <string_view>

#include "platform/ui/WinDefs.h"

namespace lorvane::ui {

class Window;

// Texts are GBK. `owner` may be null.
int MessageBox(const Window* owner, std::string_view text, std::string_view caption,
               unsigned type = MB_OK);
// The framework's box: the caption is the running program's name (empty without one).
int AppMessageBox(const Window* owner, std::string_view text, unsigned type = MB_OK);

}  // namespace lorvane::ui
