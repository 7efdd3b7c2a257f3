/*
 * Runs the link procedure on a prepared application folder and compares its message with what it
 * left behind: the connection texts, the Net file and the settings rows. MakeApp sets the scene, a
 * test may then spoil part of it, and Run makes the call. Tables move to the new back end one by
 * one and stay moved after a later failure. Net and the settings rows go together in these tests:
 * a failed run changes neither. WriteNetFile is also tested by itself, for a write that breaks
 * off.
 */
#include <gtest/gtest.h>

#include <functional>

#include "link-tool/LinkProcedure.h"
#include "link-tool/NetFile.h"
#include "platform/db/DBEngine.h"
#include "platform/text/Gbk.h"
#include "platform/ui/WinDefs.h"
#include "tests/link-tool/LinkFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/SqlcipherCli.h"

namespace lorvane::link {
namespace {

using text::GbkToUtf8;
using text::Sys;

class LinkProcedureTest : public LinkFixture {
 protected:
  // Runs the procedure; the message in UTF-8, checked never to hold the password.
  std::string Run(const std::string& backPathUtf8, unsigned expectedIcon) {
    // Both paths enter in the system code page, and the message is turned back into UTF-8 so that
    // it can be compared with the literals here.
    const LinkMessage message = RunLink(Sys(kApp), Sys(backPathUtf8));
    const std::string text = GbkToUtf8(message.text);
    EXPECT_EQ(message.icon, expectedIcon) << text;
    EXPECT_EQ(text.find(kPassword), std::string::npos) << text;
    return text;
  }
  // Compared as whole strings, so the order DATABASE, then PWD, and the leading semicolon matter.
  std::string FirstConnect() { return std::string(";DATABASE=") + kFirst + ";PWD=" + kPassword; }
  std::string SecondConnect() { return std::string(";DATABASE=") + kSecond + ";PWD=" + kPassword; }
};

TEST_F(LinkProcedureTest, RelinksEveryListedTableAndRecordsThePath) {
  // Three settings rows, so that an update reaching just the first one would show.
  MakeApp({.listed = {"stock", "货品"},
           .linked = {"stock", "货品"},
           .settingsRows = {"old", "old", "old"}});
  EXPECT_EQ(Run(kSecond, ui::MB_ICONINFORMATION), "成功连接服务器数据库!");
  EXPECT_EQ(Connects({"stock", "货品"}),
            (std::vector<std::string>{SecondConnect(), SecondConnect()}));
  EXPECT_EQ(SettingsRows(), (std::vector<std::string>(3, kSecond)));
  // Net holds the path in GBK bytes with one CRLF, not in UTF-8.
  EXPECT_EQ(test::TestMachine::ReadHostFile(NetHost()), Gbk(kSecond) + "\r\n");
  // As an independent reader of the file sees it.
  const test::ProgramResult peer =
      test::SqlcipherCli(tm_.Host(std::string(kApp) + "\\Lorvane.mde"), kPassword,
                         "SELECT connect FROM lorvane_linked_tables ORDER BY name;"
                         " SELECT DISTINCT Cur_BackDataBase_Path FROM Tem_Workplace_set;");
  // Two lines for the two tables, then one for the path: DISTINCT folds the three settings rows
  // into one line, and a row left at "old" would add another.
  EXPECT_EQ(peer.out, SecondConnect() + "\n" + SecondConnect() + "\n" + kSecond + "\n") << peer.err;

  // A second run leaves only its own path.
  EXPECT_EQ(Run(kFirst, ui::MB_ICONINFORMATION), "成功连接服务器数据库!");
  EXPECT_EQ(test::TestMachine::ReadHostFile(NetHost()), Gbk(kFirst) + "\r\n");
  EXPECT_EQ(SettingsRows(), (std::vector<std::string>(3, kFirst)));
}

TEST_F(LinkProcedureTest, RejectedLocalTablesStopTheNetFileAndTheUpdate) {
  // "more" is listed after the first local table, so its new connection below shows that the
  // procedure goes on past a rejected table and gathers all the names.
  MakeApp({.listed = {"stock", "本地一", "more", "本地二"},
           .linked = {"stock", "more"},
           .local = {"本地一", "本地二"},
           .settingsRows = {"old"}});
  // Rejected names come in listed order, each followed by a bar, with a line break between them.
  EXPECT_EQ(Run(kSecond, ui::MB_ICONSTOP),
            "连接服务器数据库失败!\n原因:\n本地一|\n本地二|不是链接表.");
  // The linked tables keep their new connection although the run as a whole failed; the local one
  // still has none.
  EXPECT_EQ(Connects({"stock", "more", "本地一"}),
            (std::vector<std::string>{SecondConnect(), SecondConnect(), ""}));
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{"old"});
}

TEST_F(LinkProcedureTest, NothingChosenChangesNothing) {
  MakeApp({.listed = {"stock"}, .linked = {"stock"}, .settingsRows = {"old"}});
  // A path of blanks counts as nothing chosen. The whole message is compared: it lacks the heading
  // that other failures begin with.
  for (const char* blank : {"", "   "})
    EXPECT_EQ(Run(blank, ui::MB_ICONSTOP), "请选择服务器数据库!");
  EXPECT_EQ(Connects({"stock"}), std::vector<std::string>{FirstConnect()});
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
}

TEST_F(LinkProcedureTest, PasswordSettingMissingOrEmptyChangesNothing) {
  MakeApp({.listed = {"stock"}, .linked = {"stock"}, .settingsRows = {"old"}});
  const std::string ini = std::string(kApp) + "\\Quarnel.ini";
  // Two kinds of failure: a file that cannot be read, and one that is read but gives no password.
  // A missing key, an empty value and a key under another section all fall into the second.
  struct Case {
    const char* ini;  // nullptr: no file
    const char* message;
  } cases[] = {
      {nullptr, "无法读取设置文件 '"},
      {"[Database]\r\nUser=x\r\n", "设置文件 '"},
      {"[Database]\r\nPassword=\r\n", "设置文件 '"},
      {"[Other]\r\nPassword=Qn8'x2Lp\r\n", "设置文件 '"},
  };
  for (const Case& c : cases) {
    // Each case starts without the file, so the nullptr case simply leaves it missing.
    std::filesystem::remove(tm_.Host(ini));
    if (c.ini) WriteIni(c.ini);
    const std::string text = Run(kSecond, ui::MB_ICONSTOP);
    // rfind from position 0 matches at the start alone, so this asks whether the message begins
    // with the expected words.
    EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
    EXPECT_NE(text.find(ini), std::string::npos) << text;
  }
  // Checked once after the loop, as none of the cases may change anything; the front end is not
  // rebuilt between them.
  EXPECT_EQ(Connects({"stock"}), std::vector<std::string>{FirstConnect()});
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{"old"});
}

// Failures of the engine: each names what failed, then the procedure stops; definitions
// re-linked before the failure stay re-linked, and there is neither Net file nor update.
TEST_F(LinkProcedureTest, EngineFailuresStopWithAMessageNamingWhatFailed) {
  MakeApp({.listed = {"stock", "more"}, .linked = {"stock", "more"}, .settingsRows = {"old"}});
  // The second back end lacks the table "more" now: stock is re-linked, more is not.
  {
    // The inner block ends this handle's life before the procedure opens the same file.
    db::Database second =
        db::DBEngine::OpenDatabase(Sys(kSecond), false, false, std::string(";PWD=") + kPassword);
    second.Execute("DROP TABLE more");
  }
  std::string text = Run(kSecond, ui::MB_ICONSTOP);
  // "stock" is listed first and has moved by the time "more" fails, so the message names "more"
  // and the connections below differ.
  EXPECT_EQ(text.rfind("连接服务器数据库失败!\n无法刷新表 more 的链接: ", 0), 0u) << text;
  EXPECT_NE(text.find(kSecond), std::string::npos) << text;
  EXPECT_EQ(Connects({"stock", "more"}),
            (std::vector<std::string>{SecondConnect(), FirstConnect()}));
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{"old"});

  // A back end keyed with another password.
  test::MakeBackEnd("C:\\other.WMX", "another9", "stock", {});
  text = Run("C:\\other.WMX", ui::MB_ICONSTOP);
  EXPECT_NE(text.find("无法刷新表 stock 的链接: 无法打开数据库文件 'C:\\other.WMX'"),
            std::string::npos)
      << text;
  // Run looks for kPassword alone, so this file's own password is checked separately.
  EXPECT_EQ(text.find("another9"), std::string::npos) << text;

  // A back end that does not exist.
  text = Run("C:\\nowhere\\DB.WMX", ui::MB_ICONSTOP);
  EXPECT_NE(text.find("C:\\nowhere\\DB.WMX"), std::string::npos) << text;
  // Still the second back end, from the first run in this test: neither of the two failed runs
  // moved "stock".
  EXPECT_EQ(Connects({"stock"}), std::vector<std::string>{SecondConnect()});
  EXPECT_FALSE(std::filesystem::exists(NetHost()));
}

TEST_F(LinkProcedureTest, FrontEndProblemsNameTheFileOrTable) {
  // Each case damages a complete application in one place and gives the name the message has to
  // contain.
  struct Case {
    const char* name;
    std::function<void(LinkProcedureTest&)> spoil;
    const char* named;
  } cases[] = {
      {"no front end",
       [](LinkProcedureTest& t) {
         std::filesystem::remove(t.tm_.Host(std::string(kApp) + "\\Lorvane.mde"));
       },
       "Lorvane.mde"},
      {"another password",
       [](LinkProcedureTest& t) { t.WriteIni("[Database]\nPassword=wrong123\n"); }, "Lorvane.mde"},
      {"no table list", [](LinkProcedureTest& t) { t.FrontExecute("DROP TABLE ALL_Link_Table"); },
       "ALL_Link_Table"},
      {"empty table list",
       [](LinkProcedureTest& t) { t.FrontExecute("DELETE FROM ALL_Link_Table"); },
       "ALL_Link_Table"},
      {"a name without definition",
       [](LinkProcedureTest& t) { t.FrontExecute("INSERT INTO ALL_Link_Table VALUES ('ghost')"); },
       "ghost"},
      {"no settings table",
       [](LinkProcedureTest& t) { t.FrontExecute("DROP TABLE Tem_Workplace_set"); },
       "Tem_Workplace_set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both folders are emptied so that damage from one case does not reach the next. The folder
    // behind D: has to be made again here, because the fixture's constructor makes it once per
    // test.
    std::filesystem::remove_all(tm_.Host(kApp));
    std::filesystem::remove_all(tm_.Root() / "d");
    std::filesystem::create_directories(tm_.Root() / "d");
    MakeApp({.listed = {"stock"}, .linked = {"stock"}, .settingsRows = {"old"}});
    c.spoil(*this);
    const std::string text = Run(kSecond, ui::MB_ICONSTOP);
    // These failures share the heading line; the text after it varies, so just the damaged item's
    // name is looked for.
    EXPECT_EQ(text.rfind("连接服务器数据库失败!\n", 0), 0u) << text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    // This also holds for the missing settings table, so that fault has to be noticed before Net
    // is in place.
    EXPECT_FALSE(std::filesystem::exists(NetHost()));
  }
}

TEST_F(LinkProcedureTest, NetNotWritableLeavesTheSettingsRowsAsTheyWere) {
  MakeApp({.listed = {"stock"}, .linked = {"stock"}, .settingsRows = {"old"}});
  std::filesystem::create_directories(NetHost() / "in the way");  // a folder cannot be replaced
  const std::string text = Run(kSecond, ui::MB_ICONSTOP);
  EXPECT_EQ(text, std::string("连接服务器数据库失败!\n无法写入文件 '") + kApp + "\\Net'.");
  EXPECT_EQ(SettingsRows(), std::vector<std::string>{"old"});
  // The blocking folder is left with its contents; the tool does not clear it away to make room.
  EXPECT_TRUE(std::filesystem::is_directory(NetHost() / "in the way"));
  EXPECT_EQ(Connects({"stock"}), std::vector<std::string>{SecondConnect()});  // stays re-linked
}

// Net is replaced whole: a write that fails half way (a full disk) leaves the old file as it was.
TEST_F(LinkProcedureTest, AFailedNetWriteKeepsTheOldNetWhole) {
  test::TestMachine::WriteHostFile(NetHost(), Gbk(kFirst) + "\r\n");
  {
    // The new content is 35 bytes, 33 for the path in GBK and 2 for the line end, so a limit of 8
    // breaks the write off part way.
    test::FileSizeLimit limit(8);
    EXPECT_FALSE(WriteNetFile(Sys(kApp), Sys(kSecond)));
  }
  EXPECT_EQ(test::TestMachine::ReadHostFile(NetHost()), Gbk(kFirst) + "\r\n");
  // MakeApp was not called in this test, so Net is the one entry the folder should have; a
  // leftover temporary file would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(NetHost().parent_path()),
                          std::filesystem::directory_iterator()),
            1);  // nothing left beside it
  // The limit ended with its block, so the same call now succeeds, which shows that the limit
  // caused the failure.
  EXPECT_TRUE(WriteNetFile(Sys(kApp), Sys(kSecond)));
  EXPECT_EQ(test::TestMachine::ReadHostFile(NetHost()), Gbk(kSecond) + "\r\n");
}

}  // namespace
}  // namespace lorvane::link
