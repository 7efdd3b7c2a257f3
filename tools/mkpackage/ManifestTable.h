#pragma once
// One table of the manifest, read key by key. Every key that is asked for counts as known;
// RejectUnknownKeys then refuses the rest, so a misspelt key is an error, not a silent default.
// Errors name the field by its full manifest path ("product.productName", "files[3].name").
#include <toml++/toml.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lorvane::mkpackage {

class ManifestTable {
 public:
  ManifestTable(const toml::table& table, std::string path);

  // Full manifest name of a key of this table.
  std::string FieldName(std::string_view key) const;
  const std::string& Path() const { return path_; }

  // The node of key, or null when absent; the key becomes known.
  const toml::node* Take(std::string_view key);

  // GBK text of at most capacity bytes.
  std::optional<std::string> Text(std::string_view key, std::size_t capacity);
  std::optional<std::int32_t> Number(std::string_view key);
  std::optional<bool> Flag(std::string_view key);
  // A UTF-8 string as written (host file names and other texts that stay on the host).
  std::optional<std::string> HostText(std::string_view key);
  std::optional<ManifestTable> Table(std::string_view key);
  const toml::array* Array(std::string_view key);

  // Throws for the first key that nothing asked for.
  void RejectUnknownKeys() const;

 private:
  const toml::table* table_;
  std::string path_;
  std::set<std::string, std::less<>> known_;
};

// Value checks shared by the readers of single nodes (array items, inline tables).
std::string TextOf(const toml::node& node, std::size_t capacity, const std::string& field);
std::int32_t NumberOf(const toml::node& node, const std::string& field);

}  // namespace lorvane::mkpackage
