#pragma once
// Checks the shape of an unscrambled setup script beyond what the lenient parse accepts: every
// fixed row and every file row complete, nothing after the last terminator, and no text field
// longer than the slot it is read into (the parse would cut it).
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::mkpackage {

// One message per fault; empty when the script is sound.
std::vector<std::string> CheckScriptLayout(std::string_view script);

}  // namespace lorvane::mkpackage
