#pragma once
// Puts a page's frame (buttons, captions, what is shown) on the wizard sheet.
#include <cstdint>

#include "setup/core/SetupSettings.h"

namespace lorvane::ui {
class PropertySheet;
}

namespace lorvane::setup {

// Sets the sheet's wizard buttons to `enabled` and the captions and visibility of Back,
// Next or Finish, Cancel and Help as page pageNumber (1 to 5) has them.
void ApplyPageFrame(ui::PropertySheet& sheet, const SetupSettings& settings, int pageNumber,
                    std::uint32_t enabled);

}  // namespace lorvane::setup
