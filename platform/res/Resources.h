#pragma once
// Resources compiled into the running executable by lorvane_add_resources (CMake), looked up
// by type text ("EXE", "PIC", "AVI", "ICON", "DIALOG") and numeric id, as FindResource,
// LoadResource and LockResource do together.
#include <cstdint>
#include <span>
#include <string_view>

namespace lorvane::res {

// The bytes of resource `id` of `type` (type compared without regard to ASCII case), or an
// empty span when the executable carries no such resource. The bytes live as long as the
// program.
std::span<const std::uint8_t> LoadResourceBytes(std::uint32_t id, std::string_view type);
inline std::span<const std::uint8_t> LoadResourceBytes(std::string_view type, std::uint32_t id) {
  return LoadResourceBytes(id, type);
}

}  // namespace lorvane::res
