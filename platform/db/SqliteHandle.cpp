// Wraps the SQLCipher C interface in owning objects and turns its failures into DbError. Open
// resolves the Windows path, sets the key and proves it with a first access; Statement then
// prepares, binds, steps and reads, converting GBK to UTF-8 on the way in and back on the way out,
// and Exec and the table lookups are built on it. A Statement keeps a reference to its handle, so
// the handle must outlive it. The macro has to precede sqlite3.h, which declares sqlite3_key only
// when it is set.
#define SQLITE_HAS_CODEC 1
#include "platform/db/SqliteHandle.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/db/DbError.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {
std::shared_ptr<SqliteHandle> SqliteHandle::Open(std::string_view winPath,
                                                 std::string_view password, bool readOnly,
                                                 bool exclusive, bool create) {
  const std::string path(winPath);
  const std::optional<std::filesystem::path> host = fs::Machine::Current().HostPath(winPath);
  std::error_code ec;
  // The overload with an error code does not throw: a path that cannot be examined counts as not
  // existing.
  const bool exists = host && std::filesystem::exists(*host, ec);
  if (!host || (!create && !exists))
    throw DbError(DbErrorKind::MissingFile,
                  text::Sys("找不到数据库文件 ") + QuotedPath(path) + ".");
  if (create && exists)
    throw DbError(DbErrorKind::Engine, text::Sys("数据库文件已存在: ") + QuotedPath(path) + ".");
  if (!create && !std::filesystem::is_regular_file(*host, ec))
    throw DbError(DbErrorKind::NotOpenable, text::Sys("不是数据库文件: ") + QuotedPath(path) + ".");

  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (create) flags |= SQLITE_OPEN_CREATE;
  sqlite3* raw = nullptr;
  // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use one handle
  // at the same time.
  const int rc = sqlite3_open_v2(host->c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before rc is looked at: a failed open usually still yields a connection, which has to be
  // closed and which holds the message for the error.
  std::shared_ptr<SqliteHandle> handle(new SqliteHandle(raw, path));
  if (rc != SQLITE_OK) throw CannotOpen(path, handle->LastMessage());
  sqlite3_extended_result_codes(raw, 1);
  // The key is the password's UTF-8 bytes, like every other text of the file.
  const std::string key = text::GbkToUtf8(password);
  // The key must be set before anything reads the file. An empty password skips this step, and the
  // file is then opened as a plain, unencrypted one.
  if (!key.empty() && sqlite3_key(raw, key.data(), static_cast<int>(key.size())) != SQLITE_OK)
    throw DbError(DbErrorKind::Engine, text::Sys("无法设置数据库密码: ") + QuotedPath(path) + ".");
  // The first read decides whether the key fits; a new file gets its first (keyed) page.
  const char* probe = create ? "PRAGMA user_version = 1" : "SELECT count(*) FROM sqlite_master";
  if (sqlite3_exec(raw, probe, nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (sqlite3_errcode(raw) == SQLITE_NOTADB) throw WrongKeyOrNotADatabase(path);
    throw CannotOpen(path, handle->LastMessage());
  }
  if (exclusive) Exec(*handle, "PRAGMA locking_mode = EXCLUSIVE");
  return handle;
}

// Null is accepted here. If statements are still unfinalised, sqlite3_close_v2 puts off the real
// close until they are gone.
SqliteHandle::~SqliteHandle() { sqlite3_close_v2(db_); }

std::string SqliteHandle::LastMessage() const {
  // There is no connection to ask when SQLite could not allocate one, hence the fixed text.
  return db_ ? text::Utf8ToGbk(sqlite3_errmsg(db_)) : std::string("out of memory");
}

Statement::Statement(const SqliteHandle& db, std::string_view sqlGbk) : db_(db) {
  const std::string sql = text::GbkToUtf8(sqlGbk);
  // Only the first statement of the text is compiled, as the tail pointer is null. When preparing
  // fails, stmt_ stays null, so throwing from the constructor leaks nothing although the
  // destructor will not run.
  if (sqlite3_prepare_v2(db.Get(), sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
      SQLITE_OK)
    throw DbError(DbErrorKind::Engine, db.LastMessage());
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int index, std::string_view gbk) { BindUtf8(index, text::GbkToUtf8(gbk)); }

void Statement::BindUtf8(int index, std::string_view utf8) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once. Bind relies on this, since its converted
  // string is gone when the call returns.
  if (sqlite3_bind_text(stmt_, index, utf8.data(), static_cast<int>(utf8.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    throw DbError(DbErrorKind::Engine, db_.LastMessage());
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // A file read with the wrong key (an attached one) says so here.
  throw DbError(rc == SQLITE_NOTADB ? DbErrorKind::NotOpenable : DbErrorKind::Engine,
                db_.LastMessage());
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string Statement::ColumnName(int i) const {
  return text::Utf8ToGbk(sqlite3_column_name(stmt_, i));
}

std::optional<std::string> Statement::Column(int i) const {
  // The type is asked first because sqlite3_column_text may convert the value. The byte count is
  // taken after that conversion, so it is the length of the UTF-8 text, and an empty blob's null
  // pointer becomes an empty string.
  if (sqlite3_column_type(stmt_, i) == SQLITE_NULL) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  return text::Utf8ToGbk(
      std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))));
}

long long Exec(const SqliteHandle& db, std::string_view sqlGbk,
               const std::vector<std::string>& params) {
  Statement statement(db, sqlGbk);
  for (std::size_t i = 0; i < params.size(); ++i)
    statement.Bind(static_cast<int>(i + 1), params[i]);
  while (statement.Step()) {
  }
  return sqlite3_changes(db.Get());
}

// Names cannot be bound as parameters, so they are quoted into the text: a"b becomes "a""b".
std::string QuoteName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::optional<std::string> FindTable(const SqliteHandle& db, std::string_view name,
                                     std::string_view schema) {
  // The schema is part of the statement's text and so is quoted, while both names are bound.
  // Asking for the link table finds nothing, in whatever case it is spelled.
  Statement find(db, "SELECT name FROM " + QuoteName(schema) +
                         ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"
                         " AND name <> ? COLLATE NOCASE");
  find.Bind(1, name);
  find.Bind(2, kLinkedTables);
  if (!find.Step()) return std::nullopt;
  return find.Column(0);
}

bool HasLinkedTables(const SqliteHandle& db) {
  Statement find(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  find.Bind(1, kLinkedTables);
  return find.Step();
}

}  // namespace lorvane::db
