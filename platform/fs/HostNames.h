#pragma once
// Names of single path components: GBK inside the programs, UTF-8 on the host's disk.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::fs {

// The UTF-8 name on disk of a GBK name; nothing when the bytes are not valid GBK (two different
// invalid names must not land on the same host file).
std::optional<std::string> HostNameOf(std::string_view gbkName);

// The GBK name of a host name; nothing when it has no GBK form or holds a backslash, since such
// a name could not be opened again through a Windows path.
std::optional<std::string> WinNameOf(std::string_view hostName);

}  // namespace lorvane::fs
