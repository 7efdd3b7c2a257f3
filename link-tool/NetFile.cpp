#include "link-tool/NetFile.h"

#include <string>

#include "platform/fs/Machine.h"
#include "platform/fs/ReplacementFile.h"

namespace lorvane::link {

bool WriteNetFile(std::string_view ownFolder, std::string_view backPath) {
  const auto host = fs::Machine::Current().HostPath(std::string(ownFolder) + "\\Net");
  if (!host) return false;
  fs::ReplacementFile net(*host);
  return net.Valid() && net.Write(std::string(backPath) + "\r\n") && net.Commit();
}

}  // namespace lorvane::link
