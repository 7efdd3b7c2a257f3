#pragma once
// An application folder for the link tool in a machine of its own: Quarnel.ini with the
// password, a front end Lorvane.mde whose linked tables point at a first back end, and a second
// back end to re-link to. Paths are UTF-8 here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "tests/support/TestDatabases.h"
#include "tests/support/TestMachine.h"

namespace lorvane::link {

class LinkFixture : public ::testing::Test {
 public:
  static constexpr const char* kApp = "C:\\Program Files\\Lorvane";
  static constexpr const char* kPassword = "Qn8'x2Lp";
  static constexpr const char* kFirst = "C:\\Program Files\\Lorvane\\DB\\DB.WMX";
  // Blanks, Chinese and an apostrophe.
  static constexpr const char* kSecond = "D:\\服务器 数据\\O'Neil 账套\\DB.WMX";

  LinkFixture();
  // The front end with these tables (linked ones to kFirst); both back ends hold them all.
  void MakeApp(const test::FrontEndTables& tables);
  void WriteIni(const std::string& bytes);

  // Connection texts of the front end's definitions, by name (UTF-8).
  std::vector<std::string> Connects(const std::vector<std::string>& names);
  std::vector<std::string> SettingsRows();
  // Runs a statement (UTF-8) on the front end.
  void FrontExecute(const std::string& sql);
  std::filesystem::path NetHost() { return tm_.Host(std::string(kApp) + "\\Net"); }
  static std::string Gbk(const std::string& utf8);
  // The front end, opened as the tool opens it.
  static db::Database OpenFront();

  test::TestMachine tm_;
  std::vector<std::string> backTables_;
};

}  // namespace lorvane::link
