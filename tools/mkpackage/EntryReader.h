#pragma once
// The bytes setup would place for a file entry: the stored range itself, or the first member
// of its HGLZ stream decoded. The stream is read as setup reads it, from the entry's offset
// on; its stored length only has to reach the smallest stream.
#include <cstdint>
#include <functional>
#include <span>

#include "setup/core/FileEntry.h"
#include "tools/mkpackage/PackageFile.h"

namespace lorvane::mkpackage {

// Takes the next decoded bytes; false stops reading.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

struct EntryReadResult {
  std::uint64_t bytesWritten = 0;
  // For a compressed entry: where the member's data ended (absolute), and its data length.
  std::int64_t streamEnd = 0;
};

// Streams the entry's decoded bytes into sink; throws PackageFault when the stream is refused,
// does not decode to its end code or does not use exactly its data length, or sink refuses.
EntryReadResult ReadEntry(PackageFile& package, const setup::FileEntry& entry,
                          const ByteSink& sink);

}  // namespace lorvane::mkpackage
