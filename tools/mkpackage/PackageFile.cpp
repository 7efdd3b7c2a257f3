/*
 * Opens a package, measures it once, and serves reads at any offset, clipped to that size.
 */
#include "tools/mkpackage/PackageFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "tools/mkpackage/PackageFault.h"

namespace lorvane::mkpackage {

PackageFile::PackageFile(const std::filesystem::path& path)
    : path_(path), in_(path, std::ios::binary) {
  // The path is named by whoever reports the fault.
  if (!in_) throw PackageFault(std::string("cannot open: ") + std::strerror(errno));
  std::error_code error;
  // On Linux a directory can be opened as a stream, so a successful open does not prove that this
  // is a file.
  if (!std::filesystem::is_regular_file(path, error)) throw PackageFault("not a regular file");
  in_.seekg(0, std::ios::end);
  size_ = static_cast<std::int64_t>(in_.tellg());
  if (size_ < 0) throw PackageFault(std::string("cannot read: ") + std::strerror(errno));
}

std::size_t PackageFile::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) {
  if (offset < 0 || offset >= size_ || buffer.empty()) return 0;
  // In a 100-byte file, a 64-byte read at offset 90 is cut to 10 bytes.
  const auto count = static_cast<std::size_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(buffer.size()), size_ - offset));
  // An earlier short read leaves failure bits set, and seekg would then fail.
  in_.clear();
  in_.seekg(offset);
  in_.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
}

}  // namespace lorvane::mkpackage
