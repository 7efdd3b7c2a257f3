/*
 * Wraps a TOML table so that each lookup is type-checked and remembered. The typed getters go
 * through Take, which records the key; RejectUnknownKeys then compares the table's keys with that
 * record. Getters return nothing for a missing key and throw ManifestError for a wrong type, so
 * callers can tell a default from a mistake.
 */
#include "tools/mkpackage/ManifestTable.h"

#include <limits>

#include "tools/mkpackage/FieldTextRules.h"
#include "tools/mkpackage/ManifestError.h"

namespace lorvane::mkpackage {

// Keeps only the address of the table, which must outlive this object.
ManifestTable::ManifestTable(const toml::table& table, std::string path)
    : table_(&table), path_(std::move(path)) {}

std::string ManifestTable::FieldName(std::string_view key) const {
  // The root table has an empty path, so its keys stand alone; below it, "product" and "icon" give
  // "product.icon".
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

const toml::node* ManifestTable::Take(std::string_view key) {
  // The key is recorded even when the table lacks it, since asking for it is what makes it known.
  known_.emplace(key);
  return table_->get(key);
}

std::optional<std::string> ManifestTable::Text(std::string_view key, std::size_t capacity) {
  const toml::node* node = Take(key);
  if (!node) return std::nullopt;
  return TextOf(*node, capacity, FieldName(key));
}

std::optional<std::int32_t> ManifestTable::Number(std::string_view key) {
  const toml::node* node = Take(key);
  if (!node) return std::nullopt;
  return NumberOf(*node, FieldName(key));
}

std::optional<bool> ManifestTable::Flag(std::string_view key) {
  const toml::node* node = Take(key);
  if (!node) return std::nullopt;
  if (!node->is_boolean()) throw ManifestError(FieldName(key), "expected true or false");
  return node->as_boolean()->get();
}

// Returns the UTF-8 text unconverted and without a length limit, unlike Text, which gives checked
// GBK bytes.
std::optional<std::string> ManifestTable::HostText(std::string_view key) {
  const toml::node* node = Take(key);
  if (!node) return std::nullopt;
  if (!node->is_string()) throw ManifestError(FieldName(key), "expected a text");
  return node->as_string()->get();
}

std::optional<ManifestTable> ManifestTable::Table(std::string_view key) {
  const toml::node* node = Take(key);
  if (!node) return std::nullopt;
  if (!node->is_table()) throw ManifestError(FieldName(key), "expected a table");
  // The nested table keeps its own record of known keys, so the caller must also call
  // RejectUnknownKeys on it.
  return ManifestTable(*node->as_table(), FieldName(key));
}

const toml::array* ManifestTable::Array(std::string_view key) {
  const toml::node* node = Take(key);
  if (!node) return nullptr;
  if (!node->is_array()) throw ManifestError(FieldName(key), "expected an array");
  return node->as_array();
}

void ManifestTable::RejectUnknownKeys() const {
  for (const auto& [key, node] : *table_) {
    if (!known_.contains(key.str())) throw ManifestError(FieldName(key.str()), "unknown key");
  }
}

std::string TextOf(const toml::node& node, std::size_t capacity, const std::string& field) {
  if (!node.is_string()) throw ManifestError(field, "expected a text");
  return ToFieldText(node.as_string()->get(), capacity, field);
}

std::int32_t NumberOf(const toml::node& node, const std::string& field) {
  if (!node.is_integer()) throw ManifestError(field, "expected a whole number");
  const std::int64_t value = node.as_integer()->get();
  // The range is tested on the 64-bit value before narrowing: 4294967295 is refused instead of
  // turning into -1.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    throw ManifestError(field, "number does not fit in 32 bits");
  return static_cast<std::int32_t>(value);
}

}  // namespace lorvane::mkpackage
