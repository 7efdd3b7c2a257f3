/*
 * Turns a Windows error code into a cause when the exception is built, and the cause into a
 * message with the path filled in when Message is called. The what() text is the fixed "file
 * error", so the path and reason come only from Message and the getters.
 */
#include "platform/fs/FileException.h"

#include "platform/fs/Files.h"

namespace lorvane::fs {
namespace {

// Message texts per cause; "%1" stands for the file's path.
std::string_view Template(FileException::Cause cause) {
  using Cause = FileException::Cause;
  // Generic leaves the switch to share the closing text with any value outside the enum.
  switch (cause) {
    case Cause::FileNotFound:
      return "The file %1 was not found.";
    case Cause::BadPath:
      return "The path of %1 is not valid.";
    case Cause::AccessDenied:
      return "Access to %1 was denied.";
    case Cause::SharingViolation:
      return "%1 is in use by another program.";
    case Cause::DiskFull:
      return "The disk is full; %1 could not be written.";
    case Cause::Generic:
      break;
  }
  return "An error occurred while accessing %1.";
}

}  // namespace

FileException::FileException(std::string path, std::uint32_t windowsError)
    : std::runtime_error("file error"),
      path_(std::move(path)),
      windowsError_(windowsError),
      cause_(CauseOf(windowsError)) {}

FileException::Cause FileException::CauseOf(std::uint32_t windowsError) {
  switch (windowsError) {
    case kErrorFileNotFound:
      return Cause::FileNotFound;
    case kErrorPathNotFound:
      return Cause::BadPath;
    case kErrorAccessDenied:
      return Cause::AccessDenied;
    case kErrorSharingViolation:
      return Cause::SharingViolation;
    // Codes 39 and 112 both mean a full disk to the user.
    case kErrorHandleDiskFull:
    case kErrorDiskFull:
      return Cause::DiskFull;
    default:
      return Cause::Generic;
  }
}

std::string FileException::Message() const {
  std::string text(Template(cause_));
  const std::string_view mark = "%1";
  const std::size_t at = text.find(mark);
  // Replaces one mark only, so a "%1" inside the path itself stays as written.
  if (at != std::string::npos) text.replace(at, mark.size(), path_);
  return text;
}

}  // namespace lorvane::fs
