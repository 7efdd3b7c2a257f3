#pragma once
// Icons from the bytes of an icon file held in a package.
#include <cstdint>
#include <span>

#include "platform/ui/Icon.h"

namespace lorvane {

// Writes the bytes to the temporary file vexa.tmp, loads the icon from that file and deletes
// it again. A null icon when the file cannot be written or the bytes are no icon.
ui::Icon LoadIconFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace lorvane
