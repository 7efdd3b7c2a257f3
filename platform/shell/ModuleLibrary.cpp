#include "platform/shell/ModuleLibrary.h"

#include <dlfcn.h>

namespace lorvane::shell {

ModuleLibrary::ModuleLibrary(const std::filesystem::path& hostPath) {
  // Only a path with a slash is taken as a file: never search the library path.
  if (hostPath.is_absolute()) handle_ = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
}

ModuleLibrary::~ModuleLibrary() {
  if (handle_) dlclose(handle_);
}

void* ModuleLibrary::Symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace lorvane::shell
