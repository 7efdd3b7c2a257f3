/*
 * Checks tables that a front-end database links from a separate back-end file: the front end
 * stores a connect string, and reading the table opens the database that string names. The fixture
 * builds two back ends with different rows, so the rows read tell which file was used. Tests
 * change a link with SetConnect and then RefreshLink, or add one with Append, and reopen the front
 * end where it matters what was stored. Failures arrive as DbError.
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

constexpr const char* kPassword = "pa55word";
const std::string kPwd = std::string(";PWD=") + kPassword;

// Values come out of the recordset in GBK and are turned into UTF-8, so callers compare them with
// plain literals. The table name is passed on as it is, so a Chinese name must already be GBK.
std::vector<std::string> Items(Database& db, std::string_view table) {
  Recordset rs = db.OpenRecordset(table);
  std::vector<std::string> items;
  for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
    items.push_back(GbkToUtf8(rs.Fields("item").Value()));
  return items;
}

class LinkedTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeBackEnd("C:\\一\\DB.WMX", kPassword, "stock", {{"1", "第一"}});
    // The apostrophe, space and Chinese characters test quoting and encoding of the path, and
    // STOCK in capitals tests that the source table is found whatever its case.
    test::MakeBackEnd("D:\\it's here\\二 号.WMX", kPassword, "STOCK",
                      {{"2", "第二"}, {"3", "第三"}});
    test::MakeFrontEnd("C:\\Lorvane.mde", kPassword, "C:\\一\\DB.WMX",
                       {.listed = {"stock"}, .linked = {"stock"}});
  }
  Database Front() { return DBEngine::OpenDatabase("C:\\Lorvane.mde", false, false, kPwd); }

  TestMachine tm_;
  // The comma expression sets up drive D while the members are initialised: after tm_, which is
  // declared first, and before SetUp writes a back end to it.
  bool drive_ = (std::filesystem::create_directories(tm_.Root() / "d"),
                 tm_.Get().SetDrive('D', tm_.Root() / "d", fs::DriveType::Remote), true);
};

TEST_F(LinkedTableTest, RowsComeFromTheBackEndTheConnectionNames) {
  Database front = Front();
  EXPECT_EQ(Items(front, "Stock"), std::vector<std::string>{"第一"});

  const std::string connect = Sys(";DATABASE=D:\\it's here\\二 号.WMX;PWD=") + kPassword;
  front.TableDefs()["stock"].SetConnect(connect);
  front.TableDefs()["stock"].RefreshLink();
  EXPECT_EQ(Items(front, "stock"), (std::vector<std::string>{"第二", "第三"}));
  front.Close();

  Database reopened = Front();
  EXPECT_EQ(reopened.TableDefs()["stock"].Connect(), connect);  // stored exactly as set
  EXPECT_EQ(Items(reopened, "stock"), (std::vector<std::string>{"第二", "第三"}));
}

TEST_F(LinkedTableTest, RefreshFailuresLeaveTheStoredLinkAsItWas) {
  test::MakeBackEnd("C:\\other.WMX", "different", "stock", {});
  test::MakeBackEnd("C:\\empty.WMX", kPassword, "other_table", {});
  // The last case gives a password but no DATABASE part, so there is no file to name and the
  // description must name the table instead.
  struct Case {
    std::string connect;
    DbErrorKind kind;
    const char* named;  // what the description names
  } cases[] = {
      {";DATABASE=C:\\missing.WMX" + kPwd, DbErrorKind::MissingFile, "C:\\missing.WMX"},
      {";DATABASE=C:\\other.WMX" + kPwd, DbErrorKind::NotOpenable, "C:\\other.WMX"},
      {";DATABASE=C:\\empty.WMX" + kPwd, DbErrorKind::NoSuchTable, "stock"},
      {kPwd, DbErrorKind::BadConnect, "stock"},
  };
  Database front = Front();
  for (const Case& c : cases) {
    TableDef& def = front.TableDefs()["stock"];
    def.SetConnect(c.connect);
    try {
      def.RefreshLink();
      ADD_FAILURE() << c.connect;
    } catch (const DbError& e) {
      EXPECT_EQ(e.Kind(), c.kind) << c.connect;
      EXPECT_NE(e.Description().find(c.named), std::string::npos) << GbkToUtf8(e.Description());
      EXPECT_EQ(e.Description().find(kPassword), std::string::npos) << GbkToUtf8(e.Description());
    }
  }
  front.Close();
  // A new open reads the link from the file, where the four failed refreshes must have written
  // nothing.
  Database reopened = Front();
  EXPECT_EQ(reopened.TableDefs()["stock"].Connect(), Sys(";DATABASE=C:\\一\\DB.WMX") + kPwd);
  EXPECT_EQ(Items(reopened, "stock"), std::vector<std::string>{"第一"});
}

TEST_F(LinkedTableTest, ReadingFailsClearlyWhenTheBackEndChangedUnderTheLink) {
  Database front = Front();
  std::filesystem::remove(tm_.Host("C:\\一\\DB.WMX"));
  EXPECT_THROW(Items(front, "stock"), DbError);
  EXPECT_FALSE(std::filesystem::exists(tm_.Host("C:\\一\\DB.WMX")));  // never created plain
  // The same path now holds a stock table behind a different password, so the stored connect
  // string no longer opens it.
  test::MakeBackEnd("C:\\一\\DB.WMX", "another1", "stock", {{"9", "x"}});
  try {
    Items(front, "stock");
    ADD_FAILURE();
  } catch (const DbError& e) {
    EXPECT_EQ(e.Kind(), DbErrorKind::NotOpenable);
  }
  // The failed reads detached again: the front end still reads its local tables.
  EXPECT_EQ(front.OpenRecordset("ALL_Link_Table").RecordCount(), 1u);
}

TEST_F(LinkedTableTest, AppendChecksTheLinkAndTheName) {
  Database front = Front();
  EXPECT_THROW(front.TableDefs().Append(front.CreateTableDef("stock", "stock", kPwd)), DbError);
  EXPECT_THROW(front.TableDefs().Append(
                   front.CreateTableDef("more", "absent", Sys(";DATABASE=C:\\一\\DB.WMX") + kPwd)),
               DbError);
  // The local name and the source table may differ: the new name reads the back end's stock.
  front.TableDefs().Append(
      front.CreateTableDef(Sys("更多"), "stock", Sys(";DATABASE=C:\\一\\DB.WMX") + kPwd));
  EXPECT_EQ(Items(front, Sys("更多")), std::vector<std::string>{"第一"});
}

}  // namespace
}  // namespace lorvane::db
