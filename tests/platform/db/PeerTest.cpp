// The stored form checked by the sqlcipher command-line client, an independent reader of
// keyed database files.
#include <gtest/gtest.h>

#include "platform/db/DBEngine.h"
#include "platform/text/Gbk.h"
#include "tests/support/SqlcipherCli.h"
#include "tests/support/TestDatabases.h"
#include "tests/support/TestMachine.h"

namespace lorvane::db {
namespace {

using test::SqlcipherCli;
using test::TestMachine;
using text::Sys;

// The apostrophe matters: in an SQL string literal it must be doubled, so a key passed on
// unescaped would break the statement.
constexpr const char* kPassword = "peer'key";

TEST(DbPeerTest, FrontEndAsTheClientReadsIt) {
  TestMachine tm;
  test::MakeBackEnd("C:\\库 存\\DB.WMX", kPassword, "stock", {{"A1", "螺丝"}});
  test::MakeFrontEnd("C:\\Lorvane.mde", kPassword, "C:\\库 存\\DB.WMX",
                     {.listed = {"stock"}, .linked = {"stock"}});
  const auto front = tm.Host("C:\\Lorvane.mde");
  test::ProgramResult links = SqlcipherCli(
      front, kPassword, "SELECT name, connect, source_table FROM lorvane_linked_tables;");
  ASSERT_EQ(links.exitCode, 0) << links.err;
  // The client prints columns split by a bar and ends the row with a newline; the Chinese path
  // comes out as UTF-8, although the database API hands out GBK.
  EXPECT_EQ(links.out,
            std::string("stock|;DATABASE=C:\\库 存\\DB.WMX;PWD=") + kPassword + "|stock\n");
  test::ProgramResult rows =
      SqlcipherCli(tm.Host("C:\\库 存\\DB.WMX"), kPassword, "SELECT * FROM stock;");
  EXPECT_EQ(rows.out, "A1|螺丝\n");
  // Keyed: without the password the client cannot read it.
  test::ProgramResult wrong = SqlcipherCli(front, "wrong", "SELECT count(*) FROM sqlite_master;");
  EXPECT_NE(wrong.exitCode, 0);
  // A wrong key decrypts the first page to noise, which SQLite reports as a file that is not a
  // database.
  EXPECT_NE(wrong.err.find("not a database"), std::string::npos) << wrong.err;
}

TEST(DbPeerTest, TheKeyIsThePasswordInUtf8) {
  TestMachine tm;
  test::MakeBackEnd("C:\\DB.WMX", "库存密码", "stock", {{"1", "x"}});
  // The client is given the UTF-8 bytes of this literal, so the row comes back only if the back
  // end was keyed with those same bytes.
  test::ProgramResult rows =
      SqlcipherCli(tm.Host("C:\\DB.WMX"), "库存密码", "SELECT * FROM stock;");
  EXPECT_EQ(rows.out, "1|x\n") << rows.err;
}

TEST(DbPeerTest, BackEndMadeByTheClientReadsThroughALink) {
  TestMachine tm;
  const auto back = tm.Host("C:\\peer.WMX");
  test::ProgramResult made = SqlcipherCli(
      back, kPassword,
      "CREATE TABLE Goods(code TEXT, item TEXT); INSERT INTO Goods VALUES ('B7', '齿轮');");
  ASSERT_EQ(made.exitCode, 0) << made.err;
  // Goods starts out linked to a back end with no rows, so the row read after the refresh can only
  // come from the file the client made.
  test::MakeBackEnd("C:\\DB.WMX", kPassword, "Goods", {});
  test::MakeFrontEnd("C:\\Lorvane.mde", kPassword, "C:\\DB.WMX", {.linked = {"Goods"}});
  Database front =
      DBEngine::OpenDatabase("C:\\Lorvane.mde", false, false, std::string(";PWD=") + kPassword);
  TableDef& goods = front.TableDefs()["goods"];
  goods.SetConnect(std::string(";DATABASE=C:\\peer.WMX;PWD=") + kPassword);
  goods.RefreshLink();
  Recordset rs = front.OpenRecordset("Goods");
  ASSERT_FALSE(rs.IsEOF());
  // The client stored UTF-8; the recordset hands the value out in GBK.
  EXPECT_EQ(rs.Fields("item").Value(), Sys("齿轮"));
}

}  // namespace
}  // namespace lorvane::db
