#pragma once
// A fault in a manifest, named by the manifest field it concerns ("files[3].subfolder").
#include <stdexcept>
#include <string>

namespace lorvane::mkpackage {

class ManifestError : public std::runtime_error {
 public:
  ManifestError(const std::string& field, const std::string& what)
      : std::runtime_error(field.empty() ? what : field + ": " + what), field_(field) {}
  const std::string& Field() const { return field_; }

 private:
  std::string field_;
};

}  // namespace lorvane::mkpackage
