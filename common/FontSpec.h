#pragma once
// Font descriptions: 14 values separated by ":" that fill a LOGFONT, in the alphabetical
// order of its member names (lfCharSet first, lfWidth last).
#include <string_view>

#include "platform/ui/LogFont.h"

namespace lorvane {

// Each value is the text between one ":" and the next (the first before the first ":", the
// last everything after the 13th). Numbers are lenient decimals; byte members keep the low
// 8 bits; the face name is cut to 31 bytes. Values missing from a short description are 0
// and the face name empty.
LogFont ParseFontSpec(std::string_view description);

}  // namespace lorvane
