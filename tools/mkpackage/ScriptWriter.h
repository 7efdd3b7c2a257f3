#pragma once
// Writes the settings as the setup script: field text with 18 fields a row, rows in the order
// the parse reads them (five page rows, product, appearance, system, interface, one row per
// file), the fields the parse skips written empty. The result is not yet scrambled.
#include <span>
#include <string>

#include "setup/core/FileEntry.h"
#include "setup/core/SetupSettings.h"

namespace lorvane::mkpackage {

inline constexpr int kScriptFieldsPerRow = 18;

// Every text must already fit its field (see FieldTextRules.h).
std::string WriteScript(const setup::SetupSettings& settings,
                        std::span<const setup::FileEntry> files);

}  // namespace lorvane::mkpackage
