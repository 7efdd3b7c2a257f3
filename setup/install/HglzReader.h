#pragma once
// Finds one member of an HGLZ stream: checks the stream header, skips the members before it by
// their name and data lengths and leaves the source at the wanted member's LZW data.
#include <cstdint>
#include <optional>

#include "setup/install/ByteSource.h"

namespace lorvane::setup {

// The member's data length D, or nothing when a header check fails or a header is cut short.
std::optional<std::uint32_t> FindHglzMember(ByteSource& source, std::uint32_t memberIndex);

}  // namespace lorvane::setup
