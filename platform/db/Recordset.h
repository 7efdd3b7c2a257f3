#pragma once
// The rows of a table, read when the recordset is opened (a snapshot), walked with MoveFirst,
// IsEOF and MoveNext. Texts are GBK.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::db {

class Statement;

// One column's value in the current row.
class Field {
 public:
  explicit Field(std::optional<std::string> value) : value_(std::move(value)) {}
  bool IsNull() const { return !value_; }
  // The value as text; empty for NULL.
  std::string Value() const { return value_.value_or(std::string()); }

 private:
  std::optional<std::string> value_;
};

class Recordset {
 public:
  // Reads every row the statement returns; `source` names the table in errors.
  Recordset(Statement& statement, std::string sourceGbk);

  void MoveFirst();
  void MoveNext();
  // EOF in the engine's own interface; that name is a macro of the C library.
  bool IsEOF() const;
  // The named column of the current row, found without regard to ASCII case; throws DbError
  // (NoSuchField) for an unknown name, (Engine) when there is no current row.
  Field Fields(std::string_view name) const;
  const std::vector<std::string>& FieldNames() const { return names_; }
  std::size_t RecordCount() const { return rows_.size(); }
  void Close();

 private:
  void CheckOpen() const;

  std::string source_;
  std::vector<std::string> names_;
  std::vector<std::vector<std::optional<std::string>>> rows_;
  std::size_t current_ = 0;
  bool open_ = true;
};

}  // namespace lorvane::db
