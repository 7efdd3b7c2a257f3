#pragma once
// The Net file beside the tool: one line, the back end's path in GBK ended by CR LF.
#include <string_view>

namespace lorvane::link {

// Replaces <ownFolder>\Net whole (written beside, then renamed over it), so a failed write
// leaves the old file as it was. False when it could not be written.
bool WriteNetFile(std::string_view ownFolder, std::string_view backPath);

}  // namespace lorvane::link
