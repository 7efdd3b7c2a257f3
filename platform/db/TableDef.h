#pragma once
// A table definition of a database: a local table (empty connection text) or a linked table,
// whose connection text names the back-end file and its password and whose source table is
// read there. Texts are GBK.
#include <memory>
#include <string>
#include <string_view>

namespace lorvane::db {

class SqliteHandle;

class TableDef {
 public:
  const std::string& Name() const { return name_; }
  // ";DATABASE=<path>;PWD=<password>" for a linked table, empty for a local one.
  const std::string& Connect() const { return connect_; }
  // Takes effect in the file with RefreshLink (or TableDefCollection::Append).
  void SetConnect(std::string_view connect) { connect_ = std::string(connect); }
  const std::string& SourceTableName() const { return sourceTable_; }
  bool IsLinked() const { return linked_; }

  // Opens the back end the connection text names, with its password, checks that the source
  // table is there and stores the definition. Throws DbError; the stored definition is then
  // unchanged.
  void RefreshLink();

 private:
  friend class TableDefCollection;
  friend class Database;
  TableDef(std::shared_ptr<SqliteHandle> db, std::string name, std::string connect,
           std::string sourceTable, bool linked);

  std::shared_ptr<SqliteHandle> db_;
  std::string name_;
  std::string connect_;
  std::string sourceTable_;
  bool linked_ = false;
};

// Checks that the connection text opens a back end holding sourceTable (DbError otherwise);
// the stored name of that table.
std::string CheckLink(std::string_view tableName, std::string_view connect,
                      std::string_view sourceTable);

}  // namespace lorvane::db
