#include "backup-tool/VostalTexts.h"

#include "platform/text/Gbk.h"

namespace lorvane::vostal {

namespace {

// The warning's two lines, a blank line and the question, set off by 31 blanks.
std::string Question(const char* first, const char* second, const char* question) {
  return text::Sys(first) + "\n" + text::Sys(second) + "\n\n" + std::string(31, ' ') +
         text::Sys(question);
}

}  // namespace

std::string BackupQuestion() {
  return Question("1.数据备份前,所有用户端应该退出系统.",
                  "2.服务器端拥有数据备份权限,客户端无数据备份权限.", "是否备份数据?");
}

std::string RestoreQuestion() {
  return Question("1.数据恢复前,所有用户端应该退出系统.",
                  "2.服务器端拥有数据恢复权限,客户端无数据恢复权限.", "是否恢复数据?");
}

std::string BackupDone() { return text::Sys("数据备份完毕!"); }
std::string RestoreDone() { return text::Sys("数据恢复完毕!"); }
std::string BoxTitle() { return "System"; }

}  // namespace lorvane::vostal
