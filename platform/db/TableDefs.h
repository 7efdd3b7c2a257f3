#pragma once
// The table definitions of a database: its local tables and its linked tables, each found by
// name without regard to ASCII case.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/TableDef.h"

namespace lorvane::db {

class TableDefCollection {
 public:
  explicit TableDefCollection(std::shared_ptr<SqliteHandle> db);

  // The definition of that name; throws DbError (NoSuchTable) when there is none.
  TableDef& operator[](std::string_view name);
  // Null when there is none.
  TableDef* Find(std::string_view name);
  std::size_t Count() const { return defs_.size(); }
  std::vector<TableDef>::iterator begin() { return defs_.begin(); }
  std::vector<TableDef>::iterator end() { return defs_.end(); }

  // Stores a new linked table (made by Database::CreateTableDef) after checking its link as
  // RefreshLink does. Throws DbError; a name already taken fails.
  void Append(const TableDef& def);
  // Reads the definitions from the file again.
  void Refresh();

 private:
  std::shared_ptr<SqliteHandle> db_;
  std::vector<TableDef> defs_;
};

}  // namespace lorvane::db
