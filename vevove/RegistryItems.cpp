/*
 * Parses the uninstaller block's registry entries and removes what they name. RemoveKeyEntry and
 * RemoveValueEntry parse first and do nothing when the entry is malformed; whole keys then go
 * through the recursive RemoveKeyTree.
 */
#include "vevove/RegistryItems.h"

#include "platform/text/Gbk.h"

namespace lorvane::vevove {
namespace {

// Just one backslash goes at each end: "\Software\App\" becomes "Software\App", and a lone "\"
// becomes empty.
std::string_view DropBackslashes(std::string_view subkey) {
  if (!subkey.empty() && subkey.front() == '\\') subkey.remove_prefix(1);
  if (text::EndsWithChar(subkey, '\\')) subkey.remove_suffix(1);
  return subkey;
}

}  // namespace

std::optional<KeyEntry> ParseKeyEntry(std::string_view entry) {
  const std::size_t first = text::FindFirst(entry, '|');
  if (first == std::string_view::npos) return std::nullopt;
  const auto root = registry::ParseRoot(entry.substr(0, first));
  // The last "|" is used, so in "root|a|b" the subkey is "b" and "a" is ignored.
  const std::string_view subkey = DropBackslashes(entry.substr(text::FindLast(entry, '|') + 1));
  if (!root || subkey.empty()) return std::nullopt;
  return KeyEntry{*root, std::string(subkey)};
}

std::optional<ValueEntry> ParseValueEntry(std::string_view entry) {
  const std::size_t first = text::FindFirst(entry, '|');
  const std::size_t last = text::FindLast(entry, '|');
  if (first == std::string_view::npos) return std::nullopt;
  const auto root = registry::ParseRoot(entry.substr(0, first));
  const std::string_view name = entry.substr(last + 1);
  // An empty subkey is accepted here, unlike in ParseKeyEntry, because a single value is at stake
  // and not a tree.
  if (!root || name.empty()) return std::nullopt;
  // With a single "|" nothing stands between: the value sits in the root key.
  const std::string_view between =
      last == first ? std::string_view() : entry.substr(first + 1, last - first - 1);
  const std::string_view subkey = DropBackslashes(between);
  return ValueEntry{*root, std::string(subkey), std::string(name)};
}

void RemoveKeyTree(registry::Registry& registry, registry::Root root, std::string_view subkey) {
  if (subkey.empty()) return;
  // The child names are fetched as a list before the first deletion, so removing children does not
  // disturb the loop.
  const auto children = registry.EnumKeys(root, subkey);
  if (!children) return;
  for (const std::string& child : *children)
    RemoveKeyTree(registry, root, std::string(subkey) + '\\' + child);
  registry.DeleteKey(root, subkey);
}

void RemoveKeyEntry(registry::Registry& registry, std::string_view entry) {
  if (const auto key = ParseKeyEntry(entry)) RemoveKeyTree(registry, key->root, key->subkey);
}

void RemoveValueEntry(registry::Registry& registry, std::string_view entry) {
  if (const auto value = ParseValueEntry(entry))
    registry.DeleteValue(value->root, value->subkey, value->name);
}

}  // namespace lorvane::vevove
