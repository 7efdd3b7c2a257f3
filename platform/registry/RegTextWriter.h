#pragma once
// Writes registry keys as REGEDIT4 text: GBK bytes, CR LF line ends, one block per key
// (its key line and its value lines) followed by a blank line.
#include <string>
#include <string_view>

#include "platform/registry/RegKey.h"
#include "platform/registry/RegTree.h"

namespace lorvane::registry {

// The whole registry as a REGEDIT4 file: header, then every key below the roots in subkey
// order, depth first. A root key gets a block of its own only when it holds values.
std::string WriteRegText(const RegTree& tree);

// The header and the blocks of key and its whole subtree; fullPath is the key's path with
// its root name ("HKEY_CURRENT_USER\Software\Demo").
std::string WriteRegSubtree(const RegKey& key, std::string_view fullPath);

// One value line without its line end: "Name"="text", @=dword:0000002a, "Blob"=hex:01,02...
// Long hex lists are continued with ",\" and an indent of two blanks.
std::string FormatValueLine(const RegValue& value);

}  // namespace lorvane::registry
