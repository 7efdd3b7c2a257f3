#pragma once
// An open database (DBEngine::OpenDatabase): recordsets of its tables (local or linked), its
// table definitions, statements with parameters. Texts are GBK; errors are DbError.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"

namespace lorvane::db {

class SqliteHandle;

class Database {
 public:
  explicit Database(std::shared_ptr<SqliteHandle> db);

  // The Windows path it was opened with.
  const std::string& Name() const;
  bool IsOpen() const { return db_ != nullptr; }

  // Every row of a table, local or linked (a linked table's rows come from its source table in
  // the back end its connection text names, attached with its password).
  Recordset OpenRecordset(std::string_view tableName);
  TableDefCollection& TableDefs();
  // A new linked-table definition, stored by TableDefs().Append.
  TableDef CreateTableDef(std::string_view name, std::string_view sourceTable,
                          std::string_view connect);
  // Runs a statement; each "?" takes the next parameter as text, never as part of the
  // statement. The number of rows changed.
  long long Execute(std::string_view sqlGbk, const std::vector<std::string>& params = {});
  void Close();

 private:
  SqliteHandle& Handle() const;
  Recordset ReadLinked(const TableDef& def);

  std::shared_ptr<SqliteHandle> db_;
  std::optional<TableDefCollection> tableDefs_;
  std::string name_;
};

}  // namespace lorvane::db
