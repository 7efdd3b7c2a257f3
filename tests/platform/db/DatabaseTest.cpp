/*
 * Exercises the database layer on real encrypted files in a test machine: opening by Windows path
 * and connection text, reading rows, running statements and looking up table definitions. Each
 * test makes its files first and then opens them with the password in the connection text. Names
 * and values pass through the engine in GBK and are turned into UTF-8 for comparison. Failures
 * arrive as DbError, whose kind and description are checked where they matter.
 */
#include <gtest/gtest.h>

#include "platform/db/DBEngine.h"
#include "platform/db/DbError.h"
#include "platform/text/Gbk.h"
#include "tests/support/TestDatabases.h"
#include "tests/support/TestMachine.h"

namespace lorvane::db {
namespace {

using test::TestMachine;
using text::GbkToUtf8;
using text::Sys;

// The apostrophe would end an SQL text literal if the password were put into one unescaped, so
// every successful open covers that too.
constexpr const char* kPassword = "Kx7#q'2z";

// The kind and description of what opening path with connect raises.
std::pair<DbErrorKind, std::string> OpenFailure(std::string_view path, std::string_view connect) {
  // The opened database is dropped at once, as just the failure matters. Any exception other than
  // DbError passes through and fails the test.
  try {
    DBEngine::OpenDatabase(path, false, false, connect);
  } catch (const DbError& e) {
    return {e.Kind(), GbkToUtf8(e.Description())};
  }
  // Reached when the open succeeds, which is itself a failure; the pair returned merely completes
  // the function.
  ADD_FAILURE() << "opened " << path;
  return {DbErrorKind::Engine, ""};
}

class DatabaseTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so files made in one are not there in
  // the next.
  TestMachine tm_;
};

TEST_F(DatabaseTest, RowsInChineseRoundTripThroughParameters) {
  test::MakeBackEnd("C:\\数据\\DB.WMX", kPassword, "库存",
                    {{"A01", "螺丝 M3"}, {"A'02", "垫圈 \"大\""}});
  Database db = DBEngine::OpenDatabase(Sys("C:\\数据\\DB.WMX"), false, false,
                                       std::string(";PWD=") + kPassword);
  Recordset rs = db.OpenRecordset(Sys("库存"));
  std::vector<std::string> rows;
  // "CODE" finds the column that the UPDATE below calls code: field names ignore case.
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
    rows.push_back(GbkToUtf8(rs.Fields("CODE").Value() + "=" + rs.Fields("item").Value()));
  EXPECT_EQ(rows, (std::vector<std::string>{"A01=螺丝 M3", "A'02=垫圈 \"大\""}));
  // Values fill the question marks in order, item first and then code, so the apostrophe in A'02
  // needs no escaping. The result is the number of rows changed.
  EXPECT_EQ(db.Execute(Sys("UPDATE 库存 SET item = ? WHERE code = ?"), {Sys("新"), "A'02"}), 1);
  Recordset again = db.OpenRecordset(Sys("库存"));
  // A new recordset already stands on its first row, so one step leads to A'02 and the next one
  // past the end, where reading a field raises an error.
  again.MoveNext();
  EXPECT_EQ(GbkToUtf8(again.Fields("item").Value()), "新");
  again.MoveNext();
  EXPECT_TRUE(again.IsEOF());
  EXPECT_THROW(again.Fields("item"), DbError);
  db.Close();
  EXPECT_THROW(db.OpenRecordset(Sys("库存")), DbError);
}

TEST_F(DatabaseTest, FailuresNameTheFileAndNeverThePassword) {
  test::MakeBackEnd("C:\\DB.WMX", kPassword, "stock", {});
  TestMachine::WriteHostFile(tm_.Host("C:\\plain.txt"), std::string(4096, 'x'));
  std::filesystem::create_directories(tm_.Host("C:\\folder.wmx"));
  const std::string pwd = std::string(";PWD=") + kPassword;
  // A missing drive counts as a missing file. A folder, a file that is no database and a wrong or
  // absent password all mean that something is there but cannot be opened.
  struct Case {
    const char* path;
    std::string connect;
    DbErrorKind kind;
  } cases[] = {
      {"C:\\missing.wmx", pwd, DbErrorKind::MissingFile},
      {"Q:\\no drive.wmx", pwd, DbErrorKind::MissingFile},
      {"C:\\DB.WMX", ";PWD=other123", DbErrorKind::NotOpenable},
      {"C:\\DB.WMX", "", DbErrorKind::NotOpenable},
      {"C:\\plain.txt", pwd, DbErrorKind::NotOpenable},
      {"C:\\folder.wmx", pwd, DbErrorKind::NotOpenable},
  };
  for (const Case& c : cases) {
    const auto [kind, description] = OpenFailure(c.path, c.connect);
    EXPECT_EQ(kind, c.kind) << c.path;
    EXPECT_NE(description.find(c.path), std::string::npos) << description;
    EXPECT_EQ(description.find(kPassword), std::string::npos) << description;
    // The wrong password that was tried must stay out of the text as well, not just the right one.
    EXPECT_EQ(description.find("other123"), std::string::npos) << description;
  }
  // Nothing was created by the failed opens.
  EXPECT_FALSE(std::filesystem::exists(tm_.Host("C:\\missing.wmx")));
}

TEST_F(DatabaseTest, TableDefsHoldLocalTablesWithoutConnection) {
  test::MakeBackEnd("C:\\DB.WMX", kPassword, "stock", {{"1", "x"}});
  test::MakeFrontEnd("C:\\Lorvane.mde", kPassword, "C:\\DB.WMX",
                     {.listed = {"stock"}, .linked = {"stock"}, .local = {"本地"}});
  Database db =
      DBEngine::OpenDatabase("C:\\Lorvane.mde", false, false, std::string(";PWD=") + kPassword);
  TableDefCollection& defs = db.TableDefs();
  EXPECT_EQ(defs.Count(),
            4u);  // ALL_Link_Table, Tem_Workplace_set, 本地, stock; not the link table
  EXPECT_EQ(defs["all_link_table"].Connect(), "");
  EXPECT_EQ(defs[Sys("本地")].Connect(), "");
  EXPECT_FALSE(defs[Sys("本地")].IsLinked());
  // Lookup ignores case, but Name gives the spelling stored in the database.
  EXPECT_EQ(defs["STOCK"].Name(), "stock");
  EXPECT_EQ(defs["STOCK"].Connect(), std::string(";DATABASE=C:\\DB.WMX;PWD=") + kPassword);
  // Find answers an absent name with null, where the brackets below raise an error. The front end
  // does hold this table, but it is kept out of the definitions.
  EXPECT_EQ(defs.Find("lorvane_linked_tables"), nullptr);
  try {
    defs["nothing"];
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.Kind(), DbErrorKind::NoSuchTable);
    EXPECT_NE(e.Description().find("nothing"), std::string::npos);
  }
  // A local table has no connection to refresh, so the call raises an error.
  EXPECT_THROW(defs[Sys("本地")].RefreshLink(), DbError);
  EXPECT_THROW(db.OpenRecordset("nothing"), DbError);
}

TEST_F(DatabaseTest, TablesMadeAfterTheDefinitionsWereReadOpen) {
  test::MakeBackEnd("C:\\DB.WMX", kPassword, "stock", {});
  Database db =
      DBEngine::OpenDatabase("C:\\DB.WMX", false, false, std::string(";PWD=") + kPassword);
  // This reads the definitions before "later" exists, so opening that table cannot rest on the
  // list as first read.
  TableDef& stock = db.TableDefs()["stock"];
  db.Execute("CREATE TABLE later(x TEXT)");
  db.Execute("INSERT INTO later VALUES ('y')");
  EXPECT_EQ(db.OpenRecordset("LATER").Fields("x").Value(), "y");
  EXPECT_EQ(stock.Name(), "stock");  // references into the definitions stay valid
}

TEST_F(DatabaseTest, ReadOnlyRefusesWritesAndExclusiveKeepsOthersOut) {
  test::MakeBackEnd("C:\\DB.WMX", kPassword, "stock", {{"1", "x"}});
  const std::string pwd = std::string(";PWD=") + kPassword;
  {
    // The block ends the read-only handle before the exclusive open, which it could otherwise get
    // in the way of.
    Database ro = DBEngine::OpenDatabase("C:\\DB.WMX", false, true, pwd);
    EXPECT_THROW(ro.Execute("DELETE FROM stock"), DbError);
  }
  Database exclusive = DBEngine::OpenDatabase("C:\\DB.WMX", true, false, pwd);
  // The one row has code 1, so nothing is deleted; being a write statement is enough to take the
  // lock.
  exclusive.Execute("DELETE FROM stock WHERE code = '0'");  // takes the lock and keeps it
  // Even a read-only open is refused while the exclusive handle lives.
  EXPECT_THROW(DBEngine::OpenDatabase("C:\\DB.WMX", false, true, pwd), DbError);
}

}  // namespace
}  // namespace lorvane::db
