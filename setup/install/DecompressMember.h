#pragma once
// Expands one member of an HGLZ stream stored in a package file, into a sink or into a target
// file.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "setup/install/LzwDecoder.h"

namespace lorvane::fs {
class File;
}

namespace lorvane::setup {

// Called with the count of bytes written so far, each time it reaches a multiple of 1/100 of
// the member's coded length.
using DecompressProgressHook = std::function<void(std::uint64_t outputCount)>;

enum class ExpandOutcome {
  Expanded,     // the member decoded to its end code
  Refused,      // storedLength below 38, a header check failed, or the package cannot be read
  Damaged,      // the coded data is malformed (see stop), or the member's check fails
  WriteFailed,  // the sink refused bytes (fs::LastError() tells why for a file)
};

struct ExpandResult {
  ExpandOutcome outcome = ExpandOutcome::Refused;
  LzwStop stop = LzwStop::EndCode;  // why the decoder stopped, when it ran
  std::uint64_t outputCount = 0;
  bool checkFailed = false;  // decoded to its end code, but not to its length and CRC-32

  bool Ok() const { return outcome == ExpandOutcome::Expanded; }
};

// Reads the stream at offset of packagePath (a Windows path) and hands member memberIndex,
// decoded, to write. A member that carries a check (MemberCheck.h) is Expanded only when
// its decoded bytes match it.
ExpandResult ExpandMember(std::string_view packagePath, std::int64_t offset,
                          std::int64_t storedLength, std::uint32_t memberIndex,
                          const LzwDecoder::WriteBytes& write,
                          const DecompressProgressHook& progressHook = {});
// The same from a package that is open already (binary, for reading), as an install that
// expands many members of one package holds it; the package's position does not matter.
ExpandResult ExpandMember(fs::File& package, std::int64_t offset, std::int64_t storedLength,
                          std::uint32_t memberIndex, const LzwDecoder::WriteBytes& write,
                          const DecompressProgressHook& progressHook = {});

// ExpandMember into a file written beside targetPath and renamed over it only when the member
// decoded completely: whatever the outcome, the target holds its old bytes (or is absent) or
// the whole member. A target that cannot be replaced, a read-only one included, gives
// WriteFailed.
ExpandResult DecompressMember(std::string_view packagePath, std::string_view targetPath,
                              std::int64_t offset, std::int64_t storedLength,
                              std::uint32_t memberIndex,
                              const DecompressProgressHook& progressHook = {});

}  // namespace lorvane::setup
