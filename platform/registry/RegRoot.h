#pragma once
// The five predefined root keys and their names.
#include <array>
#include <optional>
#include <string_view>

namespace lorvane::registry {

enum class Root { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

inline constexpr std::array<Root, 5> kAllRoots = {
    Root::ClassesRoot, Root::CurrentUser, Root::LocalMachine, Root::Users, Root::CurrentConfig};

// "HKEY_CLASSES_ROOT" and so on.
std::string_view RootName(Root root);

// The root of a full name, compared exactly (case-sensitive), as the programs compare it.
std::optional<Root> ParseRoot(std::string_view name);

// The root of a full name or its usual abbreviation (HKCR, HKCU, HKLM, HKU, HKCC), ignoring
// ASCII case: the convention of command lines.
std::optional<Root> ParseRootLoose(std::string_view name);

}  // namespace lorvane::registry
