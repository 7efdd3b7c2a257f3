#pragma once
// The two runs of the program file: the first run from the install folder hands over to a
// copy in the temporary folder, and the copy, named vur1o2r.exe, does the removal.
#include <string>
#include <string_view>

namespace lorvane::vevove {

// The name the removal run carries, without extension.
inline constexpr std::string_view kRemovalProgramName = "vur1o2r";

// The file name of a path without folder and extension (from its last dot on): the title of
// the program's message boxes. A name without a dot is taken whole.
std::string FileTitle(std::string_view path);

// True when the program file's title is vur1o2r, ignoring case.
bool IsRemovalRun(std::string_view programPath);

// <temporary folder>vur1o2r.exe
std::string RemovalCopyPath();

// <folder of the program file>setup.log
std::string LogPathBeside(std::string_view programPath);

// The first run: copies the program file over <temp>vur1o2r.exe (its attributes reset first)
// and starts the copy with the log path beside the program file, unquoted, in the temporary
// folder, without waiting. Failures are not reported.
void RunFirstRun(std::string_view programPath);

}  // namespace lorvane::vevove
