#pragma once
// What the demo front end reads through its linked tables: the back end its stock table is
// linked to, and one line per stock row. Texts are GBK.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::demo {

struct StockView {
  std::string backEnd;             // the path the linked stock table reads from
  std::vector<std::string> lines;  // 编号 名称 规格 数量 单位 仓库
};

// Opens <ownFolder>\Lorvane.mde with the password; throws db::DbError.
StockView ReadStock(std::string_view ownFolder, const std::string& password);

}  // namespace lorvane::demo
