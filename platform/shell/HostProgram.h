#pragma once
// Which host files the shell starts directly: ELF executables and "#!" scripts.
#include <filesystem>

namespace lorvane::shell {

// True for a regular file that starts with the ELF magic or "#!" and that the host lets this
// process execute. An ELF file named *.exe or *.com that lacks the execute permission gets it
// from its owner's read permission first: on Windows the name alone makes such a file a
// program, and the layer writes files without execute bits.
bool PrepareHostProgram(const std::filesystem::path& hostPath);

}  // namespace lorvane::shell
