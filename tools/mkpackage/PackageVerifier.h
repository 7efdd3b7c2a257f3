#pragma once
// Checks a whole package: the trailer, the script block directly before it, the script's
// shape, every payload range inside the payload, and every compressed stream decoding to its
// end code within its stored length.
#include <filesystem>
#include <string>
#include <vector>

namespace lorvane::mkpackage {

// One message per fault; empty when the package is sound.
std::vector<std::string> VerifyPackage(const std::filesystem::path& path);

}  // namespace lorvane::mkpackage
