#pragma once
// The file error that the programs' file streams raise when a read, write or close fails
// after the file was opened: the file's path, what went wrong, and the standard message a
// program shows for it. Only callers that stand for a throwing file stream throw it; the
// functions of Files.h never do.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvane::fs {

class FileException : public std::runtime_error {
 public:
  enum class Cause {
    Generic,
    FileNotFound,
    BadPath,
    AccessDenied,
    SharingViolation,
    DiskFull,
  };

  // path: the Windows path (GBK) of the file; windowsError: the LastError() code behind it.
  FileException(std::string path, std::uint32_t windowsError);

  Cause GetCause() const { return cause_; }
  std::uint32_t WindowsError() const { return windowsError_; }
  const std::string& Path() const { return path_; }

  // The standard message (GBK) naming the file and the reason, for an error box.
  std::string Message() const;

  static Cause CauseOf(std::uint32_t windowsError);

 private:
  std::string path_;
  std::uint32_t windowsError_;
  Cause cause_;
};

}  // namespace lorvane::fs
