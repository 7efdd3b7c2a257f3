#pragma once
// One key of the tree: its name as created, its values in the order they were first set, and
// its subkeys kept in case-insensitive name order (the order enumeration gives).
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/RegValue.h"

namespace lorvane::registry {

class RegKey {
 public:
  explicit RegKey(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const std::vector<RegValue>& Values() const { return values_; }
  const std::vector<RegKey>& Subkeys() const { return subkeys_; }

  // Matching ignores ASCII case.
  RegKey* FindSubkey(std::string_view name);
  const RegKey* FindSubkey(std::string_view name) const;
  // The subkey of that name, created (with this case) when missing.
  RegKey& AddSubkey(std::string_view name);
  // False when there is no such subkey.
  bool RemoveSubkey(std::string_view name);

  const RegValue* FindValue(std::string_view name) const;
  // Sets data and type; an existing value keeps its place and the case of its name.
  void SetValue(RegValue value);
  bool RemoveValue(std::string_view name);

 private:
  std::vector<RegKey>::iterator LowerBound(std::string_view name);

  std::string name_;
  std::vector<RegValue> values_;
  std::vector<RegKey> subkeys_;
};

}  // namespace lorvane::registry
