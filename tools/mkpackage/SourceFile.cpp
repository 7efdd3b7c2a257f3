/*
 * Turns a manifest key into a host file that can be opened, or throws a ManifestError carrying the
 * field's name; an absent key gives nothing.
 */
#include "tools/mkpackage/SourceFile.h"

#include <fstream>
#include <system_error>

#include "tools/mkpackage/ManifestError.h"

namespace lorvane::mkpackage {

std::optional<PayloadSource> TakeSourceFile(ManifestTable& table, std::string_view key,
                                            const std::filesystem::path& baseFolder) {
  const auto name = table.HostText(key);
  if (!name) return std::nullopt;
  const std::string field = table.FieldName(key);
  if (name->empty()) throw ManifestError(field, "empty file name");
  // An absolute name replaces baseFolder altogether, by the rules of the path operator.
  const std::filesystem::path path = baseFolder / std::filesystem::path(*name);
  // With the error code, a failed lookup counts as no regular file instead of throwing a
  // filesystem error.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    throw ManifestError(field, "no file " + path.string());
  if (!std::ifstream(path, std::ios::binary))
    throw ManifestError(field, "cannot read " + path.string());
  return PayloadSource{path, field};
}

}  // namespace lorvane::mkpackage
