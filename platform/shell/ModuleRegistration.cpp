#include "platform/shell/ModuleRegistration.h"

#include <bit>
#include <cstdint>

#include "platform/fs/Machine.h"
#include "platform/shell/ModuleLibrary.h"

namespace lorvane::shell {
namespace {

// STDAPI DllRegisterServer(void): an HRESULT, negative on failure.
using ServerFunction = long (*)();

}  // namespace

int RegisterModule(std::string_view winPath, bool unregister) {
  auto host = fs::Machine::Current().HostPath(winPath);
  if (!host) return 0;
  ModuleLibrary module(*host);
  if (!module.IsLoaded()) return 0;
  void* symbol = module.Symbol(unregister ? "DllUnregisterServer" : "DllRegisterServer");
  if (!symbol) return 1;
  auto function = std::bit_cast<ServerFunction>(symbol);
  // HRESULTs are 32-bit: E_FAIL written as 0x80004005L must count as negative here too.
  return static_cast<std::int32_t>(function()) < 0 ? 0 : 1;
}

}  // namespace lorvane::shell
