#pragma once
// Names of single path components: GBK inside the programs, UTF-8 on the host's disk.
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace lorvane::fs {

// The UTF-8 name on disk of a GBK name; fails when the bytes are not valid GBK (two different
// invalid names must not land on the same host file).
Result<std::string> HostNameOf(std::string_view gbkName);

// The GBK name of a host name; fails when it has no GBK form or holds a backslash, since such a
// name could not be opened again through a Windows path.
Result<std::string> WinNameOf(std::string_view hostName);

}  // namespace lorvane::fs
