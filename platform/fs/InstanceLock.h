#pragma once
// One running instance of a program on a machine: an exclusive lock on a file of the machine,
// held until the process ends (the kernel lets go of it when the process dies, however it
// ends).
#include <string_view>

namespace lorvane::fs {

// True when this process holds the lock of `program` (now, or from an earlier call); false
// when another process holds it or the machine cannot be opened.
bool HoldInstanceLock(std::string_view program);

}  // namespace lorvane::fs
