#pragma once
// The title of the running setup program, as its message boxes carry it.
#include <string>
#include <string_view>

namespace lorvane::setup {

// The file name of modulePath without its extension (the text from the last dot on):
// "C:\Disk1\Setup.exe" gives "Setup". A name without a dot is taken whole.
std::string ProgramTitle(std::string_view modulePath);

// ProgramTitle of the running program's own file name.
std::string ProgramTitle();

}  // namespace lorvane::setup
