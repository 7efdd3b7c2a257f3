/*
 * Copies a statement's whole result into memory and serves it by row index, so a constructed
 * recordset no longer needs the statement or the connection. current_ runs from 0 to rows_.size(),
 * where the upper end means EOF; an empty result is at EOF from the start.
 */
#include "platform/db/Recordset.h"

#include "platform/db/DbError.h"
#include "platform/db/SqliteHandle.h"
#include "platform/text/Gbk.h"

namespace lorvane::db {

Recordset::Recordset(Statement& statement, std::string sourceGbk) : source_(std::move(sourceGbk)) {
  for (int i = 0; i < statement.ColumnCount(); ++i) names_.push_back(statement.ColumnName(i));
  while (statement.Step()) {
    std::vector<std::optional<std::string>> row;
    row.reserve(names_.size());
    for (int i = 0; i < statement.ColumnCount(); ++i) row.push_back(statement.Column(i));
    rows_.push_back(std::move(row));
  }
}

void Recordset::CheckOpen() const {
  if (!open_) throw DbError(DbErrorKind::Closed, text::Sys("记录集已关闭: ") + source_);
}

void Recordset::MoveFirst() {
  CheckOpen();
  current_ = 0;
}

void Recordset::MoveNext() {
  CheckOpen();
  // With two rows, two calls take current_ from 0 to 2, which is EOF; a third call throws.
  if (current_ >= rows_.size())
    throw DbError(DbErrorKind::Engine, text::Sys("没有当前记录: ") + source_);
  ++current_;
}

bool Recordset::IsEOF() const {
  CheckOpen();
  return current_ >= rows_.size();
}

Field Recordset::Fields(std::string_view name) const {
  CheckOpen();
  // The name is matched before the row is checked, so an unknown name gives NoSuchField even at
  // EOF. Of two columns with equal names the first wins.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!text::EqualsNoCase(names_[i], name)) continue;
    if (current_ >= rows_.size())
      throw DbError(DbErrorKind::Engine, text::Sys("没有当前记录: ") + source_);
    return Field(rows_[current_][i]);
  }
  throw DbError(DbErrorKind::NoSuchField,
                text::Sys("表 ") + source_ + text::Sys(" 中没有字段 ") + std::string(name) + ".");
}

void Recordset::Close() {
  open_ = false;
  rows_.clear();
}

}  // namespace lorvane::db
