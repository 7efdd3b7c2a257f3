/*
 * Keeps one error code per thread and turns host errno values into Windows codes. The Fail
 * overloads all end in the one that stores a code and returns false, so a bool function can record
 * and report a failure in one statement.
 */
#include "platform/fs/LastError.h"

#include <cerrno>

#include "platform/fs/Files.h"

namespace lorvane::fs {
namespace {

thread_local std::uint32_t gLastError = 0;

}  // namespace

std::uint32_t LastError() { return gLastError; }

void SetLastError(std::uint32_t code) { gLastError = code; }

std::uint32_t ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
      return kErrorPathNotFound;
    case EEXIST:
      return kErrorAlreadyExists;
    case ENOTEMPTY:
      return kErrorDirNotEmpty;
    case EBUSY:
    case ETXTBSY:  // a running program opened for writing
    case EWOULDBLOCK:
      return kErrorSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrorDiskFull;
    case ENAMETOOLONG:
      return kErrorFilenameExcedRange;
    // Whatever is not listed, EACCES and EPERM included, reads as access denied.
    default:
      return kErrorAccessDenied;
  }
}

// Call it straight after the failed call, before anything else can change errno.
bool Fail() { return Fail(ErrorFromErrno(errno)); }

bool Fail(const Failure& failure) { return Fail(ErrorFromErrno(failure.error)); }

bool Fail(std::uint32_t code) {
  SetLastError(code);
  return false;
}

}  // namespace lorvane::fs
