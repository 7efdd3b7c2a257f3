#pragma once
// ShellExecute and ShellExecuteEx with a wait: opens a file of the machine with the default
// verb. Programs of the layer and host executables are started directly; other files through
// the machine's file associations. Nothing is ever handed to a shell as a command line.
#include <string_view>

#include "platform/shell/ShowCommand.h"

namespace lorvane::shell {

// file, workingFolder: Windows paths (GBK). parameters: a Windows command line (GBK), split
// into arguments by the C runtime's rules and handed on in UTF-8 (as host programs, and the
// layer's programs, take their arguments) to a program started directly; a document's command
// takes them where it says "%*". The working folder (empty: this process's) must exist.
// showCommand is accepted for the callers' sake; host windows are not told it.
// With wait, returns once the started process has ended. True when a process was started;
// false, quietly, for a missing file, a file without association, or a start that fails.
bool Execute(std::string_view file, std::string_view parameters = {},
             std::string_view workingFolder = {}, int showCommand = kSwShowNormal,
             bool wait = false);

}  // namespace lorvane::shell
