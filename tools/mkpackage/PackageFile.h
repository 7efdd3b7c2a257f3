#pragma once
// A package opened on the host for reading at any offset.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace lorvane::mkpackage {

class PackageFile {
 public:
  // Throws PackageFault when the file cannot be opened.
  explicit PackageFile(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  std::int64_t Size() const { return size_; }

  // Reads up to buffer.size() bytes at offset; fewer at the end of the file, 0 past it.
  std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer);

 private:
  std::filesystem::path path_;
  std::ifstream in_;
  std::int64_t size_ = 0;
};

}  // namespace lorvane::mkpackage
