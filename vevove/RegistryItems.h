#pragma once
// The registry items the uninstaller removes: keys with everything below them, named values,
// and the entries of the uninstaller block that name them as "root|subkey" and
// "root|subkey|value name".
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/Registry.h"

namespace lorvane::vevove {

struct KeyEntry {
  registry::Root root;
  std::string subkey;
};

struct ValueEntry {
  registry::Root root;
  std::string subkey;  // empty: the value sits in the root key itself
  std::string name;
};

// Root text before the first "|" (exact case), subkey after the last "|" with one leading and
// one trailing backslash dropped. Nothing without "|", for an unknown root or an empty subkey,
// so that a whole root is never removed.
std::optional<KeyEntry> ParseKeyEntry(std::string_view entry);
// Root before the first "|", value name after the last, subkey between them (one leading and
// one trailing backslash dropped; none with a single "|"). Nothing without "|", for an unknown
// root or an empty value name.
std::optional<ValueEntry> ParseValueEntry(std::string_view entry);

// Removes the key and every key below it, depth first; a key that cannot be opened is passed
// over. A root key (empty subkey) is never removed.
void RemoveKeyTree(registry::Registry& registry, registry::Root root, std::string_view subkey);

void RemoveKeyEntry(registry::Registry& registry, std::string_view entry);
void RemoveValueEntry(registry::Registry& registry, std::string_view entry);

}  // namespace lorvane::vevove
