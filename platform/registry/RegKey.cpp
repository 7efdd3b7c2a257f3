/*
 * Looks up, adds and removes the values and direct subkeys of one key. The subkey methods share a
 * binary search whose result is either the match or the place where a new name belongs, so the
 * vector stays sorted without a separate sort. Values are searched from the front, since they keep
 * the order in which they were first set.
 */
#include "platform/registry/RegKey.h"

#include <algorithm>

#include "platform/registry/RegNames.h"
#include "platform/text/Gbk.h"

namespace lorvane::registry {

std::vector<RegKey>::iterator RegKey::LowerBound(std::string_view name) {
  return std::lower_bound(
      subkeys_.begin(), subkeys_.end(), name,
      [](const RegKey& k, std::string_view n) { return CompareNoCase(k.name_, n) < 0; });
}

RegKey* RegKey::FindSubkey(std::string_view name) {
  auto it = LowerBound(name);
  return it != subkeys_.end() && text::EqualsNoCase(it->name_, name) ? &*it : nullptr;
}

const RegKey* RegKey::FindSubkey(std::string_view name) const {
  return const_cast<RegKey*>(this)->FindSubkey(name);
}

RegKey& RegKey::AddSubkey(std::string_view name) {
  auto it = LowerBound(name);
  if (it != subkeys_.end() && text::EqualsNoCase(it->name_, name)) return *it;
  // Inserting here keeps the order the binary search relies on. It can move the other direct
  // subkeys, so pointers to them taken earlier may dangle; RemoveSubkey has the same effect on
  // later siblings.
  return *subkeys_.insert(it, RegKey(std::string(name)));
}

bool RegKey::RemoveSubkey(std::string_view name) {
  auto it = LowerBound(name);
  if (it == subkeys_.end() || !text::EqualsNoCase(it->name_, name)) return false;
  subkeys_.erase(it);
  return true;
}

const RegValue* RegKey::FindValue(std::string_view name) const {
  for (const auto& v : values_)
    if (text::EqualsNoCase(v.name, name)) return &v;
  return nullptr;
}

void RegKey::SetValue(RegValue value) {
  for (auto& v : values_) {
    if (text::EqualsNoCase(v.name, value.name)) {
      v.type = value.type;
      v.data = std::move(value.data);
      return;
    }
  }
  values_.push_back(std::move(value));
}

bool RegKey::RemoveValue(std::string_view name) {
  auto it = std::find_if(values_.begin(), values_.end(),
                         [&](const RegValue& v) { return text::EqualsNoCase(v.name, name); });
  if (it == values_.end()) return false;
  values_.erase(it);
  return true;
}

}  // namespace lorvane::registry
