#pragma once
// The settings of a package as JSON: every setting under its own name, texts in UTF-8, flags
// as booleans, the file list in order with every FileEntry field.
#include <nlohmann/json.hpp>
#include <string>

#include "setup/core/SetupSettings.h"

namespace lorvane::mkpackage {

nlohmann::ordered_json SettingsToJson(const setup::SetupSettings& settings);
nlohmann::ordered_json FileEntryToJson(const setup::FileEntry& entry);

// The JSON text (indent -1: one line); a byte that is not UTF-8 can never make it throw.
std::string DumpJson(const nlohmann::ordered_json& json, int indent = 2);

}  // namespace lorvane::mkpackage
