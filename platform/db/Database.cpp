#define SQLITE_HAS_CODEC 1
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/db/ConnectText.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteHandle.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {
namespace {

// The schema name the back end is attached under while its rows are read.
constexpr std::string_view kLinkSchema = "lorvane_link";

// Attaches the back end as kLinkSchema and detaches it again however the read ends.
class Attachment {
 public:
  explicit Attachment(const SqliteHandle& db) : db_(db) {}
  ~Attachment() {
    if (!detach_.empty()) sqlite3_exec(db_.Get(), detach_.c_str(), nullptr, nullptr, nullptr);
  }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  void Attach(const std::filesystem::path& host, std::string_view password) {
    Statement attach(db_, "ATTACH DATABASE ? AS " + std::string(kLinkSchema) + " KEY ?");
    attach.BindUtf8(1, host.string());
    attach.Bind(2, password);
    attach.Step();
    detach_ = "DETACH DATABASE " + std::string(kLinkSchema);
  }

 private:
  const SqliteHandle& db_;
  std::string detach_;  // empty until attached
};

}  // namespace

Database::Database(std::shared_ptr<SqliteHandle> db) : db_(std::move(db)), name_(db_->WinPath()) {}

const std::string& Database::Name() const { return name_; }

SqliteHandle& Database::Handle() const {
  if (!db_) throw DbError(DbErrorKind::Closed, text::Sys("数据库已关闭: ") + name_);
  return *db_;
}

TableDefCollection& Database::TableDefs() {
  Handle();
  if (!tableDefs_) tableDefs_.emplace(db_);
  return *tableDefs_;
}

// Looked up in the file, not in TableDefs(): tables made since are found, and references into
// the collection stay valid.
Recordset Database::OpenRecordset(std::string_view tableName) {
  if (std::optional<std::string> local = FindTable(Handle(), tableName)) {
    Statement select(Handle(), "SELECT * FROM " + QuoteName(*local));
    return Recordset(select, *local);
  }
  std::optional<TableDef> def;
  if (HasLinkedTables(Handle())) {
    Statement linked(Handle(), "SELECT name, connect, source_table FROM " +
                                   QuoteName(kLinkedTables) + " WHERE name = ?");
    linked.Bind(1, tableName);
    if (linked.Step())
      def = TableDef(db_, linked.Column(0).value_or(""), linked.Column(1).value_or(""),
                     linked.Column(2).value_or(""), true);
  }
  // The lookup has ended here: a statement still running would keep the back end attached.
  if (def) return ReadLinked(*def);
  throw NoTableDefinition(tableName);
}

// The main database has been read by now (opening reads it once), so the attached file is keyed
// as asked and never created plain.
Recordset Database::ReadLinked(const TableDef& def) {
  const ConnectText parsed = ParseLinkConnect(def.Name(), def.Connect());
  const std::optional<std::filesystem::path> host =
      fs::Machine::Current().HostPath(parsed.database);
  std::error_code ec;
  if (!host || !std::filesystem::is_regular_file(*host, ec))
    throw DbError(DbErrorKind::MissingFile, text::Sys("表 ") + def.Name() +
                                                text::Sys(" 的数据库文件不存在: ") +
                                                QuotedPath(parsed.database) + ".");
  Attachment attachment(Handle());
  std::optional<std::string> source;
  try {
    attachment.Attach(*host, parsed.password);
    source = FindTable(Handle(), def.SourceTableName(), kLinkSchema);
  } catch (const DbError& e) {
    if (e.Kind() != DbErrorKind::NotOpenable) throw;
    throw WrongKeyOrNotADatabase(parsed.database);
  }
  if (!source) throw NoTableInFile(parsed.database, def.SourceTableName());
  Statement select(Handle(),
                   "SELECT * FROM " + std::string(kLinkSchema) + "." + QuoteName(*source));
  return Recordset(select, def.Name());
}

TableDef Database::CreateTableDef(std::string_view name, std::string_view sourceTable,
                                  std::string_view connect) {
  return TableDef(db_, std::string(name), std::string(connect), std::string(sourceTable), false);
}

long long Database::Execute(std::string_view sqlGbk, const std::vector<std::string>& params) {
  return Exec(Handle(), sqlGbk, params);
}

void Database::Close() {
  tableDefs_.reset();
  db_.reset();
}

}  // namespace lorvane::db
