#pragma once
// What a new machine's registry holds.
#include "platform/registry/RegTree.h"

namespace lorvane::registry {

// The open command of batch files: the host's shell runs the file.
inline constexpr std::string_view kBatOpenCommand = "\"Z:\\bin\\sh\" \"%1\"";

// HKEY_CLASSES_ROOT\.bat = "batfile" and HKEY_CLASSES_ROOT\batfile\shell\open\command =
// kBatOpenCommand. The command names the host's /bin/sh by its Windows path on drive Z: (the
// host's root), quoted, then the quoted placeholder "%1" for the file to open. The shell
// starts a host program directly, so it replaces "%1" with the file's host path.
RegTree DefaultRegistry();

}  // namespace lorvane::registry
