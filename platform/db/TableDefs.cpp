/*
 * Keeps the definitions in memory: Refresh reads local tables first and linked ones after, each
 * group ordered by name, and Append writes to the link table and then adds to the end of the list.
 * Find and operator[] hand out places inside the vector, so a later Refresh or Append can leave
 * them dangling.
 */
#include "platform/db/TableDefs.h"

#include "platform/db/DbError.h"
#include "platform/db/SqliteHandle.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {

TableDefCollection::TableDefCollection(std::shared_ptr<SqliteHandle> db) : db_(std::move(db)) {
  Refresh();
}

void TableDefCollection::Refresh() {
  defs_.clear();
  // A bare underscore matches any character in LIKE, hence the escape: sqlite_sequence is left
  // out, but a table named sqlitex1 is listed.
  Statement local(*db_,
                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                  "'sqlite\\_%' ESCAPE '\\'"
                  " AND name <> ? COLLATE NOCASE ORDER BY name");
  local.Bind(1, kLinkedTables);
  while (local.Step()) defs_.push_back(TableDef(db_, local.Column(0).value_or(""), "", "", false));
  if (!HasLinkedTables(*db_)) return;
  Statement linked(*db_, "SELECT name, connect, source_table FROM " + QuoteName(kLinkedTables) +
                             " ORDER BY name");
  while (linked.Step())
    defs_.push_back(TableDef(db_, linked.Column(0).value_or(""), linked.Column(1).value_or(""),
                             linked.Column(2).value_or(""), true));
}

TableDef* TableDefCollection::Find(std::string_view name) {
  // The first match wins, so a local table hides a linked one of the same name, as in
  // Database::OpenRecordset.
  for (TableDef& def : defs_)
    if (text::EqualsNoCase(def.Name(), name)) return &def;
  return nullptr;
}

TableDef& TableDefCollection::operator[](std::string_view name) {
  if (TableDef* def = Find(name)) return *def;
  throw NoTableDefinition(name);
}

void TableDefCollection::Append(const TableDef& def) {
  if (Find(def.Name()))
    throw DbError(DbErrorKind::Engine, text::Sys("表 ") + def.Name() + text::Sys(" 已经存在."));
  // Checked before the link table is created, so a link that does not open leaves the file
  // untouched.
  CheckLink(def.Name(), def.Connect(), def.SourceTableName());
  Exec(*db_, "CREATE TABLE IF NOT EXISTS " + QuoteName(kLinkedTables) +
                 "(name TEXT PRIMARY KEY COLLATE NOCASE, connect TEXT NOT NULL,"
                 " source_table TEXT NOT NULL)");
  Exec(*db_,
       "INSERT INTO " + QuoteName(kLinkedTables) + "(name, connect, source_table) VALUES (?, ?, ?)",
       {def.Name(), def.Connect(), def.SourceTableName()});
  // The definition passed in may be marked unlinked, as CreateTableDef makes it; the kept one is
  // marked linked so that RefreshLink accepts it.
  defs_.push_back(TableDef(db_, def.Name(), def.Connect(), def.SourceTableName(), true));
}

}  // namespace lorvane::db
