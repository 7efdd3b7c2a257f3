#pragma once
// The tool's texts, GBK.
#include <string>

namespace lorvane::vostal {

std::string BackupQuestion();
std::string RestoreQuestion();
std::string BackupDone();
std::string RestoreDone();
// The title of every message box.
std::string BoxTitle();

}  // namespace lorvane::vostal
