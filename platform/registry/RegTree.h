#pragma once
// The whole registry in memory: the five root keys and operations on subkey paths.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry/RegKey.h"
#include "platform/registry/RegRoot.h"

namespace lorvane::registry {

class RegTree {
 public:
  RegTree();

  RegKey& RootKey(Root root) { return roots_[static_cast<std::size_t>(root)]; }
  const RegKey& RootKey(Root root) const { return roots_[static_cast<std::size_t>(root)]; }

  // The key at a subkey path (empty = the root itself); null when missing or invalid.
  RegKey* Find(Root root, std::string_view path);
  const RegKey* Find(Root root, std::string_view path) const;
  // The full path of a key as stored ("HKEY_CURRENT_USER\Software\Demo"); nothing when missing.
  std::optional<std::string> StoredPath(Root root, std::string_view path) const;
  // Creates the key and every missing parent; null when the path is invalid.
  RegKey* Create(Root root, std::string_view path);
  // Removes the key and its subtree. False for a missing key, an invalid path or a root.
  bool RemoveTree(Root root, std::string_view path);

 private:
  std::array<RegKey, 5> roots_;
};

}  // namespace lorvane::registry
