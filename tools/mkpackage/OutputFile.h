#pragma once
// The package being written: a replacement file beside the target that becomes the target,
// flushed to disk, only when Commit succeeds, so a failed build never leaves a half-written
// package behind.
#include <cstdint>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "platform/fs/ReplacementFile.h"

namespace lorvane::mkpackage {

// The failure of a write to the package, made right after the write that failed, so that
// errno gives the system's reason.
std::runtime_error WriteFault();

class OutputFile {
 public:
  // Throws std::runtime_error when the file cannot be created.
  explicit OutputFile(const std::filesystem::path& target);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::ostream& Stream() { return out_; }
  std::int64_t Position();
  // Finishes the file and puts it in the target's place; throws on failure.
  void Commit();

 private:
  std::filesystem::path target_;
  fs::ReplacementFile file_;
  // A seekable stream on a duplicate of the file's descriptor (the package's header is
  // written back once its length is known).
  __gnu_cxx::stdio_filebuf<char> buffer_;
  std::ostream out_;
};

}  // namespace lorvane::mkpackage
