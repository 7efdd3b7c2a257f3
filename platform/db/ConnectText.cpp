/*
 * Splits a connection text at each ";" and keeps the two known keys; other entries are ignored and
 * a repeated key takes its last value.
 */
#include "platform/db/ConnectText.h"

#include "platform/db/DbError.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {

ConnectText ParseConnectText(std::string_view text) {
  ConnectText result;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text::FindFirst(text, ';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = text.substr(start, end - start);
    const std::size_t equals = entry.find('=');
    // Splits at the first "=", so a value may contain "=" but not ";".
    if (equals != std::string_view::npos) {
      const std::string_view key = entry.substr(0, equals);
      const std::string_view value = entry.substr(equals + 1);
      if (text::EqualsNoCase(key, "DATABASE")) {
        result.database = std::string(value);
      } else if (text::EqualsNoCase(key, "PWD")) {
        result.password = std::string(value);
      }
    }
    // For ";PWD=x" start goes 0, 1, 7, and 7 is past the size of 6, which ends the loop.
    start = end + 1;
  }
  return result;
}

ConnectText ParseLinkConnect(std::string_view tableName, std::string_view connect) {
  ConnectText parsed = ParseConnectText(connect);
  if (parsed.database.empty())
    throw DbError(DbErrorKind::BadConnect, text::Sys("表 ") + std::string(tableName) +
                                               text::Sys(" 的连接字符串中没有数据库文件."));
  return parsed;
}

}  // namespace lorvane::db
