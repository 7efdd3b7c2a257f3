#include "link-tool/LinkProcedure.h"

#include <vector>

#include "link-tool/NetFile.h"
#include "link-tool/PasswordSetting.h"
#include "platform/db/DBEngine.h"
#include "platform/db/DbError.h"
#include "platform/text/Gbk.h"
#include "platform/ui/WinDefs.h"

namespace lorvane::link {
namespace {

using text::Sys;

LinkMessage Stop(std::string text) { return {std::move(text), ui::MB_ICONSTOP}; }

// A failure the procedure stops at: the heading of the tool's own failure message, then what
// failed.
LinkMessage Failed(const std::string& what) {
  return Stop(Sys("连接服务器数据库失败!") + "\n" + what);
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The names listed in ALL_Link_Table, in the order the table gives them.
std::vector<std::string> ListedTables(db::Database& front) {
  db::Recordset list = front.OpenRecordset("ALL_Link_Table");
  std::vector<std::string> names;
  for (list.MoveFirst(); !list.IsEOF(); list.MoveNext())
    names.push_back(list.Fields("TB_NAME").Value());
  list.Close();
  return names;
}

LinkMessage Link(std::string_view ownFolder, std::string_view backPath,
                 const std::string& password) {
  const std::string frontPath = std::string(ownFolder) + "\\Lorvane.mde";
  const std::string connect = ";DATABASE=" + std::string(backPath) + ";PWD=" + password;
  db::Database front = db::DBEngine::OpenDatabase(frontPath, false, false, ";PWD=" + password);
  const std::vector<std::string> names = ListedTables(front);
  if (names.empty()) return Failed(Sys("表 ALL_Link_Table 中没有要链接的表."));

  std::string rejected;
  for (const std::string& name : names) {
    db::TableDef& def = front.TableDefs()[name];
    if (def.Connect().empty()) {
      rejected += "\n" + def.Name() + "|";
      continue;
    }
    def.SetConnect(connect);
    try {
      def.RefreshLink();  // stored at once; a later failure does not undo it
    } catch (const db::DbError& e) {
      return Failed(Sys("无法刷新表 ") + def.Name() + Sys(" 的链接: ") + e.Description());
    }
  }
  if (!rejected.empty())
    return Stop(Sys("连接服务器数据库失败!") + "\n" + Sys("原因:") + rejected + Sys("不是链接表."));

  // The settings rows and the Net file change together: the update waits for the file.
  try {
    front.Execute("BEGIN");
    front.Execute("UPDATE Tem_Workplace_set SET Cur_BackDataBase_Path = ?",
                  {std::string(backPath)});
  } catch (const db::DbError& e) {
    return Failed(Sys("无法更新表 Tem_Workplace_set: ") + e.Description());
  }
  if (!WriteNetFile(ownFolder, backPath))  // closing the front end rolls the update back
    return Failed(Sys("无法写入文件 '") + std::string(ownFolder) + "\\Net'.");
  try {
    front.Execute("COMMIT");
  } catch (const db::DbError& e) {
    return Failed(Sys("无法更新表 Tem_Workplace_set: ") + e.Description());
  }
  front.Close();
  return {Sys("成功连接服务器数据库!"), ui::MB_ICONINFORMATION};
}

// Defence in depth: whatever an engine message may quote, the password never reaches the user.
void Scrub(std::string& text, const std::string& password) {
  if (password.empty()) return;
  for (std::size_t at = text.find(password); at != std::string::npos; at = text.find(password, at))
    text.replace(at, password.size(), "***");
}

}  // namespace

LinkMessage RunLink(std::string_view ownFolder, std::string_view backPath) {
  if (IsBlank(backPath)) return Stop(Sys("请选择服务器数据库!"));
  const PasswordSetting setting = ReadPasswordSetting(ownFolder);
  if (!setting.password) return Stop(setting.failure);
  LinkMessage message;
  try {
    message = Link(ownFolder, backPath, *setting.password);
  } catch (const db::DbError& e) {
    message = Failed(e.Description());
  }
  Scrub(message.text, *setting.password);
  return message;
}

}  // namespace lorvane::link
