/*
 * Creates password-keyed databases for tests: back ends holding one filled table, and front ends
 * with a list table, a settings table, local tables and links to a back end. Both kinds start in
 * Create and are closed before the function returns.
 */
#include "tests/support/TestDatabases.h"

#include <filesystem>

#include "platform/db/DBEngine.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace lorvane::test {

using text::Sys;

namespace {

// A new database at winPath, its folders made first.
db::Database Create(const std::string& winPath, const std::string& password) {
  if (auto host = fs::Machine::Current().HostPath(Sys(winPath)))
    std::filesystem::create_directories(host->parent_path());
  return db::DBEngine::CreateDatabase(Sys(winPath), Sys(";PWD=" + password));
}

}  // namespace

void MakeBackEnd(const std::string& winPath, const std::string& password, const std::string& table,
                 const std::vector<std::pair<std::string, std::string>>& rows) {
  db::Database back = Create(winPath, password);
  back.Execute(Sys("CREATE TABLE \"" + table + "\"(code TEXT, item TEXT)"));
  // Values are bound as parameters, but the table name goes into quoted SQL text, so it must not
  // hold a double quote.
  for (const auto& [code, item] : rows)
    back.Execute(Sys("INSERT INTO \"" + table + "\" VALUES (?, ?)"), {Sys(code), Sys(item)});
  back.Close();
}

void MakeFrontEnd(const std::string& winPath, const std::string& password,
                  const std::string& backEnd, const FrontEndTables& tables) {
  db::Database front = Create(winPath, password);
  front.Execute("CREATE TABLE ALL_Link_Table(TB_NAME TEXT)");
  // A listed name adds just a row; the tables themselves come from local and linked below.
  for (const std::string& name : tables.listed)
    front.Execute("INSERT INTO ALL_Link_Table VALUES (?)", {Sys(name)});
  front.Execute("CREATE TABLE Tem_Workplace_set(Workplace TEXT, Cur_BackDataBase_Path TEXT)");
  for (const std::string& path : tables.settingsRows)
    front.Execute("INSERT INTO Tem_Workplace_set VALUES ('w', ?)", {Sys(path)});
  for (const std::string& name : tables.local)
    front.Execute(Sys("CREATE TABLE \"" + name + "\"(x TEXT)"));
  // The link has the same name on both sides and carries the front end's password for the back
  // end.
  for (const std::string& name : tables.linked)
    front.TableDefs().Append(front.CreateTableDef(
        Sys(name), Sys(name), Sys(";DATABASE=" + backEnd + ";PWD=" + password)));
  front.Close();
}

}  // namespace lorvane::test
