#pragma once
// Reads a shell link file. Every size and offset is checked against the bytes that are there;
// a file that does not hold together fails with the first fault found.
#include <cstdint>
#include <span>

#include "platform/base/Result.h"
#include "platform/shell/ShellLinkData.h"

namespace lorvane::shell {

// The header fields, the LinkInfo of a local target (the Unicode path preferred when present)
// and the string data. An ID list is skipped; ExtraData is not read.
Result<ShellLinkData> DecodeShellLink(std::span<const std::uint8_t> bytes);

}  // namespace lorvane::shell
