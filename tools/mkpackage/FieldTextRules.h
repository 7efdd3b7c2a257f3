#pragma once
// Turns a manifest text (UTF-8) into the GBK bytes of one script field, refusing what the
// field cannot hold: characters without a GBK form, the bytes 0x00, 0x07 and 0x08 (they end
// fields and rows), and text longer than the field. Nothing is ever cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace lorvane::mkpackage {

// Bytes a string field (one without a fixed width) may hold.
inline constexpr std::size_t kUnboundedField = 4099;

// GBK bytes of utf8 for a field of at most capacity bytes (terminator not counted); throws
// ManifestError naming field.
std::string ToFieldText(std::string_view utf8, std::size_t capacity, const std::string& field);

}  // namespace lorvane::mkpackage
