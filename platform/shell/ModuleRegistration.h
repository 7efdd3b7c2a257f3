#pragma once
// Registering and unregistering components: load the module a Windows path names and call its
// exported DllRegisterServer or DllUnregisterServer (extern "C" long f(), an HRESULT). A
// component built for the host (a shared library, whatever its name ends with) loads; anything
// else fails to load, quietly.
#include <string_view>

namespace lorvane::shell {

// 1 when the module loaded and its function succeeded (a result of 0 or above) or it exports
// no such function, which counts as done; 0 when it does not load or the function returns a
// negative result. The module is unloaded again before returning.
int RegisterModule(std::string_view winPath, bool unregister = false);

}  // namespace lorvane::shell
