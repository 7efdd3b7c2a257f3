#pragma once
// Values of an ini file's text as GetPrivateProfileString reads them: "[section]" lines and
// "key=value" lines, section and key without regard to ASCII case, blanks around names and
// values trimmed, one pair of double quotes around a value removed, the first match taken.
// Lines end with CR LF or LF; lines starting with ";" are comments.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::link {

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key);

}  // namespace lorvane::link
