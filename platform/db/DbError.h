#pragma once
// The error of the database layer, as the engine raises it: a kind and a description (GBK)
// that names the file or table concerned and never holds a password.
#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvane::db {

enum class DbErrorKind {
  MissingFile,  // the database file does not exist
  NotOpenable,  // wrong password, or not a database at all
  NoSuchTable,  // no table (or table definition) of that name
  NoSuchField,  // no column of that name in a recordset
  BadConnect,   // a connection text without DATABASE= (or otherwise unusable)
  NotLinked,    // a link operation on a local table
  Closed,       // use of a closed database or recordset
  Engine,       // any other failure of the engine
};

class DbError : public std::runtime_error {
 public:
  DbError(DbErrorKind kind, std::string descriptionGbk);
  DbErrorKind Kind() const { return kind_; }
  // GBK; also what() returns.
  const std::string& Description() const { return description_; }

 private:
  DbErrorKind kind_;
  std::string description_;
};

// A Windows path (GBK) as the layer's messages quote it: 'C:\a\DB.WMX'.
std::string QuotedPath(std::string_view path);

// The errors that more than one object of the layer raises, worded once (names and paths GBK).
// NoSuchTable: the database holds no table (or table definition) of that name.
DbError NoTableDefinition(std::string_view table);
// NoSuchTable: the file at path holds no table of that name.
DbError NoTableInFile(std::string_view path, std::string_view table);
// NotOpenable: the file at path cannot be opened, for the reason given.
DbError CannotOpen(std::string_view path, std::string_view reasonGbk);
// NotOpenable: the file at path does not open with the key given.
DbError WrongKeyOrNotADatabase(std::string_view path);

}  // namespace lorvane::db
