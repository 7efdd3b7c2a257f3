#pragma once
// The database password of the link tool: Password= under [Database] in Quarnel.ini beside the
// program. It is never built in, shown or logged; a failure names only the file.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::link {

struct PasswordSetting {
  std::optional<std::string> password;  // set when the file has a non-empty Password=
  std::string failure;                  // GBK message for the user otherwise
};

// Reads <ownFolder>\Quarnel.ini (GBK paths).
PasswordSetting ReadPasswordSetting(std::string_view ownFolder);

}  // namespace lorvane::link
