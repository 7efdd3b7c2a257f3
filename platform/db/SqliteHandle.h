#pragma once
// The layer's own use of SQLCipher: one open connection shared by a database and the objects
// it hands out, statements that finalise themselves, and the text conversions at the edge
// (GBK in the layer, UTF-8 in the file).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lorvane::db {

// An open, keyed database file.
class SqliteHandle {
 public:
  // Opens the file at the Windows path with the password (empty: no key) and reads it once,
  // so that a wrong password fails here. create makes a new file (and fails when one exists).
  // Throws DbError.
  static std::shared_ptr<SqliteHandle> Open(std::string_view winPath, std::string_view password,
                                            bool readOnly, bool exclusive, bool create);
  ~SqliteHandle();
  SqliteHandle(const SqliteHandle&) = delete;
  SqliteHandle& operator=(const SqliteHandle&) = delete;

  sqlite3* Get() const { return db_; }
  const std::string& WinPath() const { return winPath_; }
  // The engine's message for the last failure (UTF-8 from the engine, as GBK).
  std::string LastMessage() const;

 private:
  SqliteHandle(sqlite3* db, std::string winPath) : db_(db), winPath_(std::move(winPath)) {}
  sqlite3* db_;
  std::string winPath_;
};

// A prepared statement; texts bound and read as GBK. Throws DbError (kind Engine) on failure.
class Statement {
 public:
  Statement(const SqliteHandle& db, std::string_view sqlGbk);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::string_view gbk);       // 1-based
  void BindUtf8(int index, std::string_view utf8);  // for host paths
  // Steps once: true when a row is there.
  bool Step();
  int ColumnCount() const;
  std::string ColumnName(int i) const;
  std::optional<std::string> Column(int i) const;  // GBK; nothing for NULL

 private:
  const SqliteHandle& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Runs a statement without results; the number of rows it changed.
long long Exec(const SqliteHandle& db, std::string_view sqlGbk,
               const std::vector<std::string>& params = {});

// "name" with inner quotes doubled, for a table or schema name in a statement.
std::string QuoteName(std::string_view name);

// The stored name of a table of schema (main, or an attached one), found without regard to
// ASCII case; nothing when there is none. The link table itself is not a table here.
std::optional<std::string> FindTable(const SqliteHandle& db, std::string_view name,
                                     std::string_view schema = "main");

// The table that holds the front end's linked tables.
inline constexpr std::string_view kLinkedTables = "lorvane_linked_tables";

// True when the database has that table (a file without linked tables has none).
bool HasLinkedTables(const SqliteHandle& db);

}  // namespace lorvane::db
