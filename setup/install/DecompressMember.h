#pragma once
// Expands one member of an HGLZ stream stored in a package file into a target file.
#include <cstdint>
#include <functional>
#include <string_view>

namespace lorvane::fs {
class File;
}

namespace lorvane::setup {

// Called with the count of bytes written so far, each time it reaches a multiple of 1/100 of
// the member's coded length.
using DecompressProgressHook = std::function<void(std::uint64_t outputCount)>;

// Reads the stream at offset of packagePath (Windows paths) and writes member memberIndex,
// decoded, to targetPath (created or truncated). Returns 1 when the stream was accepted and the
// member decoded into the target (malformed coded data still gives 1, with what was decoded
// before the fault), 0 when storedLength is below 38, a header check fails, or either file
// cannot be opened; with 0 the target is not touched.
int DecompressMember(std::string_view packagePath, std::string_view targetPath,
                     std::int64_t offset, std::int64_t storedLength, std::uint32_t memberIndex,
                     const DecompressProgressHook& progressHook = {});
// The same from a package that is open already (binary, for reading); its position stays.
int DecompressMember(fs::File& package, std::string_view targetPath, std::int64_t offset,
                     std::int64_t storedLength, std::uint32_t memberIndex,
                     const DecompressProgressHook& progressHook = {});

}  // namespace lorvane::setup
