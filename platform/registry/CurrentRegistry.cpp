/*
 * Opens the registry on the file that the current machine names.
 */
#include "platform/fs/Machine.h"
#include "platform/registry/Registry.h"

namespace lorvane::registry {

Registry Registry::Current() { return Registry(fs::Machine::Current().RegistryFile()); }

}  // namespace lorvane::registry
