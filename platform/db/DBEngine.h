#pragma once
// The engine: opens and creates database files on the machine's Windows paths. A connection
// text ";PWD=<password>" gives the password the file is keyed with.
#include <string_view>

#include "platform/db/Database.h"

namespace lorvane::db {

class DBEngine {
 public:
  // Throws DbError: a missing file, a wrong password or a file that is not a database.
  static Database OpenDatabase(std::string_view path, bool exclusive = false, bool readOnly = false,
                               std::string_view connect = {});
  // A new, empty database keyed with the connection text's password; fails when the file exists.
  static Database CreateDatabase(std::string_view path, std::string_view connect);
};

}  // namespace lorvane::db
