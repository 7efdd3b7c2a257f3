// Builds the demo's databases: the front end Lorvane.mde, whose linked tables point at the
// back end of the default install folder, that back end DB\DB.WMX, and a second back end (a
// branch's books) to re-link to. All are keyed with the password of the demo's Quarnel.ini.
//
//   demo_databases QUARNEL_INI OUTDIR
//
// writes OUTDIR/Lorvane.mde, OUTDIR/DB/DB.WMX and OUTDIR/second/DB.WMX. The files are made
// through the database layer in a scratch machine (OUTDIR/machine), at the paths they will
// have once installed, so that each link is checked as it is made.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "link-tool/IniText.h"
#include "platform/db/DBEngine.h"
#include "platform/db/DbError.h"
#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace {

using lorvane::text::Sys;
namespace db = lorvane::db;

constexpr const char* kApp = "C:\\Program Files\\Lorvane";
// UTF-8 like the rest of this source, so it must pass through Sys before the database layer gets
// it.
constexpr const char* kSecond = "C:\\分店账套\\DB.WMX";

// One row of 库存, its members in the order of the table's columns; store holds a store's name, not
// its code.
struct Stock {
  const char* code;
  const char* name;
  const char* size;
  int quantity;
  const char* unit;
  const char* store;
};

// The contents of one back end. Each Stock::store repeats a name from stores, a match kept by hand
// since no table constraint checks it.
struct Books {
  const char* stores[2][3];     // code, name, address
  const char* suppliers[2][3];  // code, name, phone
  std::vector<Stock> stock;
};

const Books kHeadOffice = {
    {{"W1", "一号仓库", "解放路 12 号"}, {"W2", "二号仓库", "滨江大道 88 号"}},
    {{"S01", "华兴五金", "0571-8801 2233"}, {"S02", "永达紧固件", "0574-6655 1020"}},
    {{"A001", "六角螺栓", "M8x30", 1200, "个", "一号仓库"},
     {"A002", "平垫圈", "M8", 3500, "个", "一号仓库"},
     {"B101", "不锈钢合页", "4 寸", 260, "副", "二号仓库"},
     {"C210", "电钻", "550W", 18, "台", "二号仓库"}}};

const Books kBranch = {
    {{"F1", "分店仓库", "人民路 5 号"}, {"F2", "分店门市", "人民路 7 号"}},
    {{"S07", "顺发建材", "0571-8123 4567"}, {"S08", "金鹰工具", "0571-8765 4321"}},
    {{"D301", "卷尺", "5 米", 75, "把", "分店仓库"},
     {"D302", "美工刀", "18mm", 140, "把", "分店门市"},
     {"E410", "膨胀螺丝", "M10x80", 900, "个", "分店仓库"}}};

// Converts the path but not the password, which main has already turned into GBK.
db::Database Create(const std::string& winPathUtf8, const std::string& password) {
  return db::DBEngine::CreateDatabase(Sys(winPathUtf8), ";PWD=" + password);
}

// Fills a new back end with three tables. The INSERTs name no columns, so the order of the values
// must follow the CREATE TABLE texts.
void MakeBackEnd(const std::string& path, const std::string& password, const Books& books) {
  db::Database back = Create(path, password);
  back.Execute(Sys("CREATE TABLE 仓库(编号 TEXT PRIMARY KEY, 名称 TEXT, 地址 TEXT)"));
  back.Execute(Sys("CREATE TABLE 供应商(编号 TEXT PRIMARY KEY, 名称 TEXT, 电话 TEXT)"));
  back.Execute(
      Sys("CREATE TABLE 库存(编号 TEXT PRIMARY KEY, 名称 TEXT, 规格 TEXT, 数量 INTEGER,"
          " 单位 TEXT, 仓库 TEXT)"));
  for (const auto& row : books.stores)
    back.Execute(Sys("INSERT INTO 仓库 VALUES (?, ?, ?)"), {Sys(row[0]), Sys(row[1]), Sys(row[2])});
  for (const auto& row : books.suppliers)
    back.Execute(Sys("INSERT INTO 供应商 VALUES (?, ?, ?)"),
                 {Sys(row[0]), Sys(row[1]), Sys(row[2])});
  // The quantity goes in as text, and the INTEGER affinity SQLite gives the column turns "1200"
  // into a number.
  for (const Stock& s : books.stock)
    back.Execute(Sys("INSERT INTO 库存 VALUES (?, ?, ?, ?, ?, ?)"),
                 {Sys(s.code), Sys(s.name), Sys(s.size), std::to_string(s.quantity), Sys(s.unit),
                  Sys(s.store)});
  back.Close();
}

// Needs the back end to exist with its tables, because a link is checked when it is appended.
void MakeFrontEnd(const std::string& path, const std::string& password,
                  const std::string& backEnd) {
  db::Database front = Create(path, password);
  front.Execute("CREATE TABLE ALL_Link_Table(TB_NAME TEXT)");
  front.Execute(
      Sys("CREATE TABLE Tem_Workplace_set(Workplace_Name TEXT, Cur_BackDataBase_Path TEXT)"));
  front.Execute("INSERT INTO Tem_Workplace_set VALUES (?, ?)", {Sys("总店"), Sys(backEnd)});
  // Only the path part goes through Sys; the password is GBK already, and a second conversion
  // would garble it.
  const std::string connect = Sys(";DATABASE=" + backEnd) + ";PWD=" + password;
  // Each table gets both a link and a row in ALL_Link_Table. The link tool walks those rows and
  // refuses a name whose table has no connect text, so the two must stay in step.
  for (const char* table : {"库存", "供应商", "仓库"}) {
    front.Execute("INSERT INTO ALL_Link_Table VALUES (?)", {Sys(table)});
    front.TableDefs().Append(front.CreateTableDef(Sys(table), Sys(table), connect));
  }
  front.Close();
}

}  // namespace

// Returns 2 for wrong arguments, 1 when the password or a database step fails, and 0 once the
// three files are in OUTDIR.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: demo_databases QUARNEL_INI OUTDIR\n";
    return 2;
  }
  std::ifstream iniFile(argv[1], std::ios::binary);
  const std::string ini((std::istreambuf_iterator<char>(iniFile)),
                        std::istreambuf_iterator<char>());
  // The source file is UTF-8; the layer takes GBK.
  std::optional<std::string> password = lorvane::link::IniValue(ini, "Database", "Password");
  if (password) password = Sys(*password);
  // The iterators above read the stream's buffer directly and leave its state alone, so !iniFile
  // still tells whether the file could be opened. A missing key and an empty password are refused
  // alike.
  if (!iniFile || !password || password->empty()) {
    std::cerr << "demo_databases: no [Database] Password= in " << argv[1] << "\n";
    return 1;
  }
  const std::filesystem::path out = argv[2];
  const std::filesystem::path machine = out / "machine";
  // Clears what a failed run left behind, so that the CREATE TABLE statements meet no earlier
  // tables.
  std::filesystem::remove_all(machine);
  // Set ahead of the first Machine::Current() call below; the final 1 replaces a value inherited
  // from the environment.
  setenv("LORVANE_MACHINE", machine.c_str(), 1);
  const std::string app = kApp;
  try {
    std::filesystem::create_directories(machine);
    auto host = [](const std::string& winPathUtf8) {
      return *lorvane::fs::Machine::Current().HostPath(Sys(winPathUtf8));
    };
    std::filesystem::create_directories(host(app + "\\DB"));
    // Only the parent folder is made, since DB.WMX itself has to become a file.
    std::filesystem::create_directories(host(kSecond).parent_path());
    // Back ends come first: the front end's links point at the head office file and are checked
    // against it.
    MakeBackEnd(app + "\\DB\\DB.WMX", *password, kHeadOffice);
    MakeBackEnd(kSecond, *password, kBranch);
    MakeFrontEnd(app + "\\Lorvane.mde", *password, app + "\\DB\\DB.WMX");
    std::filesystem::create_directories(out / "DB");
    std::filesystem::create_directories(out / "second");
    // Without this option copy_file fails when an earlier run's output is still there.
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy_file(host(app + "\\Lorvane.mde"), out / "Lorvane.mde", overwrite);
    std::filesystem::copy_file(host(app + "\\DB\\DB.WMX"), out / "DB" / "DB.WMX", overwrite);
    std::filesystem::copy_file(host(kSecond), out / "second" / "DB.WMX", overwrite);
  } catch (const db::DbError& e) {
    std::cerr << "demo_databases: " << lorvane::text::GbkToUtf8(e.Description()) << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "demo_databases: " << e.what() << "\n";
    return 1;
  }
  // Reached on success only; after an error the scratch machine stays until the next run removes
  // it.
  std::filesystem::remove_all(machine);
  return 0;
}
