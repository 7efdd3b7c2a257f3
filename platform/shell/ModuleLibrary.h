#pragma once
// A host shared library loaded with dlopen and closed on destruction (LoadLibrary and
// FreeLibrary over the layer's own kind of module).
#include <filesystem>
#include <string_view>

namespace lorvane::shell {

class ModuleLibrary {
 public:
  // Loads the library at a host path; IsLoaded() tells whether that worked.
  explicit ModuleLibrary(const std::filesystem::path& hostPath);
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  bool IsLoaded() const { return handle_ != nullptr; }
  // The address of an exported symbol, or null.
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace lorvane::shell
