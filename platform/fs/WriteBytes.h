#pragma once
// Every byte written to a host descriptor, however the kernel splits the write.
#include <string_view>

namespace lorvane::fs {

// True when all of bytes went to fd; false with errno set (EIO for a write that took nothing).
bool WriteBytes(int fd, std::string_view bytes);

}  // namespace lorvane::fs
