/*
 * Builds the folder the link tool works on and reads back what a run left there. MakeApp has to
 * come before the readers, which open the front end it makes. Each reader opens the front end
 * afresh, so tests compare what is stored in the file. Text goes in as UTF-8, is turned into the
 * system code page for the engine, and comes back as UTF-8.
 */
#include "tests/link-tool/LinkFixture.h"

#include "platform/db/DBEngine.h"
#include "platform/text/Gbk.h"

namespace lorvane::link {

using text::GbkToUtf8;
using text::Sys;

LinkFixture::LinkFixture() {
  // D: is a remote drive kept in a folder under the machine's root, so kSecond lies on a network
  // drive.
  std::filesystem::create_directories(tm_.Root() / "d");
  tm_.Get().SetDrive('D', tm_.Root() / "d", fs::DriveType::Remote);
}

std::string LinkFixture::Gbk(const std::string& utf8) { return Sys(utf8); }

void LinkFixture::WriteIni(const std::string& bytes) {
  test::TestMachine::WriteHostFile(tm_.Host(std::string(kApp) + "\\Quarnel.ini"), bytes);
}

void LinkFixture::MakeApp(const test::FrontEndTables& tables) {
  WriteIni(std::string("[Database]\r\nPassword=") + kPassword + "\r\n");
  for (const char* back : {kFirst, kSecond}) {
    // With no linked tables the back ends still get one table, "stock". Its row holds the back
    // end's own path.
    const std::string table = tables.linked.empty() ? "stock" : tables.linked.front();
    test::MakeBackEnd(back, kPassword, table, {{"1", back}});
    db::Database db =
        db::DBEngine::OpenDatabase(Sys(back), false, false, std::string(";PWD=") + kPassword);
    // Starts at 1 because MakeBackEnd has already made the first table.
    for (std::size_t i = 1; i < tables.linked.size(); ++i)
      db.Execute(Sys("CREATE TABLE \"" + tables.linked[i] + "\"(code TEXT, item TEXT)"));
  }
  test::MakeFrontEnd(std::string(kApp) + "\\Lorvane.mde", kPassword, kFirst, tables);
}

db::Database LinkFixture::OpenFront() {
  return db::DBEngine::OpenDatabase(Sys(std::string(kApp) + "\\Lorvane.mde"), false, false,
                                    std::string(";PWD=") + kPassword);
}

std::vector<std::string> LinkFixture::Connects(const std::vector<std::string>& names) {
  db::Database front = OpenFront();
  std::vector<std::string> connects;
  // Results keep the order of the names asked for; a local table gives an empty text, and an
  // unknown name raises DbError.
  for (const std::string& name : names)
    connects.push_back(GbkToUtf8(front.TableDefs()[Sys(name)].Connect()));
  return connects;
}

void LinkFixture::FrontExecute(const std::string& sql) {
  db::Database front = OpenFront();
  front.Execute(Sys(sql));
}

std::vector<std::string> LinkFixture::SettingsRows() {
  db::Database front = OpenFront();
  db::Recordset rs = front.OpenRecordset("Tem_Workplace_set");
  std::vector<std::string> rows;
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
    rows.push_back(GbkToUtf8(rs.Fields("Cur_BackDataBase_Path").Value()));
  return rows;
}

}  // namespace lorvane::link
