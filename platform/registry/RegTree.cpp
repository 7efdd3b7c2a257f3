/*
 * Resolves subkey paths against the five root keys. Each operation splits and validates the whole
 * path first, then walks down from the root one name at a time, so an invalid path changes
 * nothing. The keys do the name matching.
 */
#include "platform/registry/RegTree.h"

#include "platform/registry/RegNames.h"

namespace lorvane::registry {

// The order must match the Root enumeration, because RootKey uses the enumerator's value as the
// index.
RegTree::RegTree()
    : roots_{RegKey(std::string(RootName(Root::ClassesRoot))),
             RegKey(std::string(RootName(Root::CurrentUser))),
             RegKey(std::string(RootName(Root::LocalMachine))),
             RegKey(std::string(RootName(Root::Users))),
             RegKey(std::string(RootName(Root::CurrentConfig)))} {}

RegKey* RegTree::Find(Root root, std::string_view path) {
  auto names = SplitKeyPath(path);
  if (!names) return nullptr;
  RegKey* key = &RootKey(root);
  for (const auto& name : *names) {
    key = key->FindSubkey(name);
    if (!key) return nullptr;
  }
  return key;
}

const RegKey* RegTree::Find(Root root, std::string_view path) const {
  return const_cast<RegTree*>(this)->Find(root, path);
}

std::optional<std::string> RegTree::StoredPath(Root root, std::string_view path) const {
  auto names = SplitKeyPath(path);
  if (!names) return std::nullopt;
  std::string full(RootName(root));
  const RegKey* key = &RootKey(root);
  for (const auto& name : *names) {
    key = key->FindSubkey(name);
    if (!key) return std::nullopt;
    // Appends the key's own name rather than the one asked for, so the result has the stored case.
    full += '\\' + key->Name();
  }
  return full;
}

RegKey* RegTree::Create(Root root, std::string_view path) {
  auto names = SplitKeyPath(path);
  if (!names) return nullptr;
  RegKey* key = &RootKey(root);
  // Each step continues from the reference AddSubkey returns, which is valid even if the insertion
  // moved its siblings.
  for (const auto& name : *names) key = &key->AddSubkey(name);
  return key;
}

bool RegTree::RemoveTree(Root root, std::string_view path) {
  auto names = SplitKeyPath(path);
  if (!names || names->empty()) return false;
  RegKey* parent = &RootKey(root);
  // Stops one name short: for "A\B\C" it walks to B, which then removes C.
  for (std::size_t i = 0; i + 1 < names->size(); ++i) {
    parent = parent->FindSubkey((*names)[i]);
    if (!parent) return false;
  }
  return parent->RemoveSubkey(names->back());
}

}  // namespace lorvane::registry
