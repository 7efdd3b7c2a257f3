#include "link-tool/NetFile.h"

#include <string>

#include "platform/fs/Machine.h"
#include "platform/fs/WholeFile.h"

namespace lorvane::link {

bool WriteNetFile(std::string_view ownFolder, std::string_view backPath) {
  // A folder without a host path yields false, because the test on host comes before it is
  // dereferenced.
  const auto host = fs::Machine::Current().HostPath(std::string(ownFolder) + "\\Net");
  return host && fs::ReplaceFileContents(*host, std::string(backPath) + "\r\n");
}

}  // namespace lorvane::link
