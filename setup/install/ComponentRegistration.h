#pragma once
// Components among the placed files: dll and ocx modules, registered through their own
// DllRegisterServer.
#include <string_view>

namespace lorvane::setup {

// True when the text after the last dot of path is "dll" or "ocx", in any case (so
// "x.dll.bak" and a name without a dot are not components).
bool IsComponentPath(std::string_view path);

// Loads the module at path and calls its DllRegisterServer. 1 when it succeeded or the module
// exports no such function; 0 when the module does not load or the function returns a
// negative result.
int RegisterComponent(std::string_view path);

}  // namespace lorvane::setup
