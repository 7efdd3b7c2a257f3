#pragma once
// The description text of a run-time error of the forms toolkit (Err.Description): what a
// tool's error handler shows in its message box. File errors (fs::FileException) are described
// by their cause and the file's path, in Chinese; other errors by their own text. GBK.
#include <exception>
#include <string>

namespace lorvane::ui {

std::string RunTimeErrorDescription(const std::exception& error);

}  // namespace lorvane::ui
