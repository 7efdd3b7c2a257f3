/*
 * Turns a caught exception into message text by its dynamic type: a file error gives cause, colon
 * and path, running out of memory gives a fixed text, and anything else gives its what() converted
 * from UTF-8.
 */
#include "platform/ui/RunTimeError.h"

#include <new>

#include "platform/fs/FileException.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::ui {

namespace {

// The reason for a Windows error code (UTF-8).
std::string_view Reason(std::uint32_t windowsError) {
  switch (windowsError) {
    case fs::kErrorFileNotFound:
      return "文件未找到";
    case fs::kErrorPathNotFound:
      return "路径未找到";
    case fs::kErrorAccessDenied:
      return "拒绝访问";
    case fs::kErrorSharingViolation:
      return "文件正被另一个程序使用";
    case fs::kErrorHandleDiskFull:
    case fs::kErrorDiskFull:
      return "磁盘已满";
    case fs::kErrorFileExists:
    case fs::kErrorAlreadyExists:
      return "文件已存在";
    case fs::kErrorDirectory:
      return "路径是文件夹";
    // Codes without a text of their own share this general one.
    default:
      return "文件读写错误";
  }
}

}  // namespace

std::string RunTimeErrorDescription(const std::exception& error) {
  if (const auto* file = dynamic_cast<const fs::FileException*>(&error))
    return text::Sys(Reason(file->WindowsError())) + text::Sys(": ") + file->Path();
  // The what() of bad_alloc depends on the standard library, so it is not shown.
  if (dynamic_cast<const std::bad_alloc*>(&error)) return text::Sys("内存不足");
  return text::Utf8ToGbk(error.what());
}

}  // namespace lorvane::ui
