/*
 * Holds one table definition and proves a link before storing it. RefreshLink has CheckLink open
 * the back end on a connection of its own and look for the source table; only then does it update
 * the row in the link table, so a failed check throws with the file unchanged.
 */
#include "platform/db/TableDef.h"

#include "platform/db/ConnectText.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteHandle.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {

TableDef::TableDef(std::shared_ptr<SqliteHandle> db, std::string name, std::string connect,
                   std::string sourceTable, bool linked)
    : db_(std::move(db)),
      name_(std::move(name)),
      connect_(std::move(connect)),
      sourceTable_(std::move(sourceTable)),
      linked_(linked) {}

std::string CheckLink(std::string_view tableName, std::string_view connect,
                      std::string_view sourceTable) {
  const ConnectText parsed = ParseLinkConnect(tableName, connect);
  // Read-only, not exclusive, not created: a mistyped path fails instead of making an empty file.
  // The connection closes on return.
  const auto backEnd = SqliteHandle::Open(parsed.database, parsed.password, true, false, false);
  std::optional<std::string> found = FindTable(*backEnd, sourceTable);
  if (!found) throw NoTableInFile(parsed.database, sourceTable);
  return *found;
}

void TableDef::RefreshLink() {
  if (!db_ || !linked_)
    throw DbError(DbErrorKind::NotLinked, text::Sys("表 ") + name_ + text::Sys(" 不是链接表."));
  CheckLink(name_, connect_, sourceTable_);
  const long long stored = Exec(
      *db_,
      "UPDATE " + QuoteName(kLinkedTables) + " SET connect = ?, source_table = ? WHERE name = ?",
      {connect_, sourceTable_, name_});
  // The name is the link table's key, so one row or none is updated; none means the definition is
  // no longer stored.
  if (stored != 1) throw NoTableDefinition(name_);
}

}  // namespace lorvane::db
