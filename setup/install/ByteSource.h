#pragma once
// A sequential source of bytes that can also skip forward.
#include <cstddef>
#include <cstdint>
#include <span>

namespace lorvane::setup {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Fills as much of buffer as the source holds; fewer bytes only at its end. 0 at the end.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
  // Moves count bytes forward; false when the source cannot.
  virtual bool Skip(std::uint64_t count) = 0;
};

}  // namespace lorvane::setup
