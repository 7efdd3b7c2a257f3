/*
 * Opens the front end read-only and turns its linked stock table into padded text lines, together
 * with the path that table is linked to.
 */
#include "demo/program/StockRows.h"

#include "platform/db/ConnectText.h"
#include "platform/db/DBEngine.h"
#include "platform/text/Gbk.h"

namespace lorvane::demo {

using text::Sys;

StockView ReadStock(std::string_view ownFolder, const std::string& password) {
  db::Database front = db::DBEngine::OpenDatabase(std::string(ownFolder) + "\\Lorvane.mde", false,
                                                  true, ";PWD=" + password);
  StockView view;
  const std::string table = Sys("库存");
  // Taken from the link itself, so it names the file the rows come from; the password in the
  // connect text is dropped.
  view.backEnd = db::ParseConnectText(front.TableDefs()[table].Connect()).database;
  db::Recordset rs = front.OpenRecordset(table);
  // Columns padded to widths in bytes: a Chinese character is two bytes and two cells wide.
  struct Column {
    const char* field;
    std::size_t width;
  } columns[] = {{"编号", 6}, {"名称", 12}, {"规格", 8}, {"数量", 6}, {"单位", 4}, {"仓库", 0}};
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
    std::string line;
    for (const Column& column : columns) {
      std::string value = rs.Fields(Sys(column.field)).Value();
      // Pads but never cuts: "M8x30" grows from 5 to 8 bytes, while a longer value shifts the
      // columns after it.
      if (value.size() < column.width) value.resize(column.width, ' ');
      line += value + "  ";
    }
    view.lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
  }
  return view;
}

}  // namespace lorvane::demo
