#pragma once
// Finds one member of an HGLZ stream: checks the stream header, skips the members before it by
// their name and data lengths and leaves the source at the wanted member's LZW data.
#include <cstdint>
#include <optional>

#include "setup/install/ByteSource.h"
#include "setup/install/MemberCheck.h"

namespace lorvane::setup {

struct HglzMember {
  std::uint32_t dataLength = 0;      // D
  std::optional<MemberCheck> check;  // when the stream carries the marker
};

// The member, or nothing when a header check fails or a header is cut short.
std::optional<HglzMember> FindHglzMember(ByteSource& source, std::uint32_t memberIndex);

}  // namespace lorvane::setup
