#pragma once
// Reads the setup script, field by field, into SetupSettings.
#include "common/FieldText.h"
#include "setup/core/SetupSettings.h"

namespace lorvane::setup {

// Fills settings from a loaded script: five page rows, the product, appearance, system and
// interface rows, then one row per file until a file row's first field is empty. Missing
// fields leave texts empty and numbers 0; a text longer than its slot is cut to the slot.
void ParseScript(FieldText& script, SetupSettings& settings);

}  // namespace lorvane::setup
