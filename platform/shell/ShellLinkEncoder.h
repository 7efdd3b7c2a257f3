#pragma once
// Writes the bytes of a shell link file: header, LinkInfo for a local target, Unicode string
// data, and the terminal block. No ID list: readers take the target from LinkInfo.
#include <cstdint>
#include <vector>

#include "platform/base/Result.h"
#include "platform/shell/ShellLinkData.h"

namespace lorvane::shell {

// Fails when a field cannot be stored: a string over the format's limits (260 characters, 65535
// for the arguments) or a local path or volume label holding a NUL byte.
Result<std::vector<std::uint8_t>> EncodeShellLink(const ShellLinkData& link);

}  // namespace lorvane::shell
