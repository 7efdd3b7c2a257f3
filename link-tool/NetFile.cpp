#include "link-tool/NetFile.h"

#include <string>

#include "platform/fs/Machine.h"
#include "platform/registry/AtomicFile.h"

namespace lorvane::link {

bool WriteNetFile(std::string_view ownFolder, std::string_view backPath) {
  const auto host = fs::Machine::Current().HostPath(std::string(ownFolder) + "\\Net");
  std::string error;
  return host && registry::ReplaceFileAtomically(*host, std::string(backPath) + "\r\n", error);
}

}  // namespace lorvane::link
