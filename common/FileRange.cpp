/*
 * Copies or reads part of a file after fitting the requested range to the file's real size.
 * Available does the fitting for both functions, which differ on a short source: CopyFileRange
 * reports failure, while ReadFileRange returns the bytes there are. ContainsRange is the strict
 * test, with no shortening and no -1.
 */
#include "common/FileRange.h"

#include <algorithm>
#include <array>

#include "platform/fs/Files.h"

namespace lorvane {
namespace {

// The byte count a request covers in a file of size bytes, or nothing for a bad request.
std::optional<std::int64_t> Available(std::int64_t size, std::int64_t offset, std::int64_t length) {
  if (size < 0 || offset < 0 || length < -1) return std::nullopt;
  // For a file of 100 bytes, offset 80 and length 50 leave 20 bytes; offset 120 leaves 0 rather
  // than a negative count.
  const std::int64_t rest = std::max<std::int64_t>(size - offset, 0);
  return length == -1 ? rest : std::min(length, rest);
}

}  // namespace

bool ContainsRange(std::int64_t fileSize, std::int64_t offset, std::int64_t length) {
  // Comparing length with fileSize - offset avoids the sum offset + length, which could overflow
  // for huge values.
  return offset >= 0 && length >= 0 && offset <= fileSize && length <= fileSize - offset;
}

int CopyFileRange(std::string_view destination, std::string_view source, std::int64_t offset,
                  std::int64_t length) {
  fs::File in;
  if (!in.Open(source, fs::File::Mode::Read)) return 0;
  const auto available = Available(in.Size(), offset, length);
  if (!available) return 0;
  // This must come before the open, since a read-only destination could not be opened for writing.
  fs::SetAttributes(destination, fs::kAttrNormal);
  fs::File out;
  if (!out.Open(destination, fs::File::Mode::Write)) return 0;
  const std::int64_t copied =
      in.CopyRangeTo(out.Descriptor(), std::min(offset, in.Size()), *available);
  // A shortened range fails even if all its bytes were copied: length 50 with 20 available copies
  // 20 and returns 0.
  const bool complete = copied == *available && (length == -1 || *available == length);
  return complete ? 1 : 0;
}

std::optional<std::vector<std::uint8_t>> ReadFileRange(std::string_view path, std::int64_t offset,
                                                       std::int64_t length) {
  fs::File file;
  if (!file.Open(path, fs::File::Mode::Read)) return std::nullopt;
  const auto available = Available(file.Size(), offset, length);
  if (!available || !file.Seek(std::min(offset, file.Size()))) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*available));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const std::int64_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace lorvane
