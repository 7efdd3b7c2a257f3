#pragma once
// Creates every missing folder along a Windows path.
#include <string_view>

namespace lorvane {

// The text after the last backslash is a file name and is not created, so a path ending
// with a backslash has all its folders created. Failures are ignored.
void CreatePathFolders(std::string_view path);

}  // namespace lorvane
