/*
 * Translates between root keys and their names through one table, which both parsers and RootName
 * scan. The parsers differ only in what they accept: one wants the exact full name, the other also
 * takes the abbreviation and ignores case. An unknown name gives nullopt, and a root outside the
 * table gives an empty name.
 */
#include "platform/registry/RegRoot.h"

#include "platform/text/Gbk.h"

namespace lorvane::registry {
namespace {

struct RootNames {
  Root root;
  std::string_view full;
  std::string_view abbreviation;
};

constexpr std::array<RootNames, 5> kNames = {{
    {Root::ClassesRoot, "HKEY_CLASSES_ROOT", "HKCR"},
    {Root::CurrentUser, "HKEY_CURRENT_USER", "HKCU"},
    {Root::LocalMachine, "HKEY_LOCAL_MACHINE", "HKLM"},
    {Root::Users, "HKEY_USERS", "HKU"},
    {Root::CurrentConfig, "HKEY_CURRENT_CONFIG", "HKCC"},
}};

}  // namespace

std::string_view RootName(Root root) {
  for (const auto& n : kNames)
    if (n.root == root) return n.full;
  return {};
}

std::optional<Root> ParseRoot(std::string_view name) {
  for (const auto& n : kNames)
    if (n.full == name) return n.root;
  return std::nullopt;
}

std::optional<Root> ParseRootLoose(std::string_view name) {
  for (const auto& n : kNames)
    if (text::EqualsNoCase(n.full, name) || text::EqualsNoCase(n.abbreviation, name)) return n.root;
  return std::nullopt;
}

}  // namespace lorvane::registry
