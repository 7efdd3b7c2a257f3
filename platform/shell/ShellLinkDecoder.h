#pragma once
// Reads a shell link file. Every size and offset is checked against the bytes that are there;
// a file that does not hold together gives nothing.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/shell/ShellLinkData.h"

namespace lorvane::shell {

// The header fields, the LinkInfo of a local target (the Unicode path preferred when present)
// and the string data. An ID list is skipped; ExtraData is not read.
std::optional<ShellLinkData> DecodeShellLink(std::span<const std::uint8_t> bytes);

}  // namespace lorvane::shell
