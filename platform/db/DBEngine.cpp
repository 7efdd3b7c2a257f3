/*
 * Opens and creates databases through one SqliteHandle::Open call, taking just the password from
 * the connect text; the file is named by path, and a DATABASE entry has no effect here.
 */
#include "platform/db/DBEngine.h"

#include "platform/db/ConnectText.h"
#include "platform/db/SqliteHandle.h"

namespace lorvane::db {

Database DBEngine::OpenDatabase(std::string_view path, bool exclusive, bool readOnly,
                                std::string_view connect) {
  const ConnectText parsed = ParseConnectText(connect);
  return Database(SqliteHandle::Open(path, parsed.password, readOnly, exclusive, false));
}

Database DBEngine::CreateDatabase(std::string_view path, std::string_view connect) {
  const ConnectText parsed = ParseConnectText(connect);
  return Database(SqliteHandle::Open(path, parsed.password, false, false, true));
}

}  // namespace lorvane::db
