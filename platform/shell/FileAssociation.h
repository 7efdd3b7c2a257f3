#pragma once
// The machine's file associations, read from its registry as the shell reads them:
// HKEY_CLASSES_ROOT\.<ext> names a class, the class's shell\<verb>\command holds the command.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::shell {

// The command template of the default verb (the class's shell key's default value, else
// "open") for files with extension ext (without the dot); nothing when there is none.
std::optional<std::string> AssociatedCommand(std::string_view ext);

}  // namespace lorvane::shell
