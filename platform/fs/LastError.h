#pragma once
// The thread's last error (Files.h LastError) as the file functions record it.
#include <cstdint>

#include "platform/base/Result.h"

namespace lorvane::fs {

void SetLastError(std::uint32_t code);
// The Windows error code closest to a host errno value.
std::uint32_t ErrorFromErrno(int error);
// Records errno's Windows code; returns false so that failures read `return Fail();`.
bool Fail();
bool Fail(std::uint32_t code);
// Records the Windows code of a failed step's errno.
bool Fail(const Failure& failure);

}  // namespace lorvane::fs
