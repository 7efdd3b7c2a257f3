/*
 * Words the layer's exceptions: a kind for callers to branch on and a GBK sentence for people. The
 * helpers build that sentence from the names and quoted paths passed in, and
 * WrongKeyOrNotADatabase goes through CannotOpen, so both share one wording and one kind.
 */
#include "platform/db/DbError.h"

#include <utility>

#include "platform/text/Gbk.h"

namespace lorvane::db {

// The base is initialised before the members, so it copies the text before description_ moves it
// away; what() and Description() then hold the same words.
DbError::DbError(DbErrorKind kind, std::string descriptionGbk)
    : std::runtime_error(descriptionGbk), kind_(kind), description_(std::move(descriptionGbk)) {}

std::string QuotedPath(std::string_view path) { return "'" + std::string(path) + "'"; }

DbError NoTableDefinition(std::string_view table) {
  return DbError(DbErrorKind::NoSuchTable,
                 text::Sys("数据库中没有表 ") + std::string(table) + text::Sys(" 的定义."));
}

DbError NoTableInFile(std::string_view path, std::string_view table) {
  return DbError(DbErrorKind::NoSuchTable, text::Sys("数据库文件 ") + QuotedPath(path) +
                                               text::Sys(" 中没有表 ") + std::string(table) + ".");
}

DbError CannotOpen(std::string_view path, std::string_view reasonGbk) {
  return DbError(DbErrorKind::NotOpenable, text::Sys("无法打开数据库文件 ") + QuotedPath(path) +
                                               ": " + std::string(reasonGbk));
}

DbError WrongKeyOrNotADatabase(std::string_view path) {
  return CannotOpen(path, text::Sys("密码不对, 或者不是数据库文件."));
}

}  // namespace lorvane::db
