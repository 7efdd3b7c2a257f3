#pragma once
// Connection texts as the engine takes them: ";DATABASE=<path>;PWD=<password>", pairs of
// KEY=value separated by ";", keys without regard to case, the first entry usually empty.
#include <string>
#include <string_view>

namespace lorvane::db {

struct ConnectText {
  std::string database;  // DATABASE=, a Windows path (GBK); empty when absent
  std::string password;  // PWD=; empty when absent
};

ConnectText ParseConnectText(std::string_view text);

// The connection text of the linked table `tableName` (GBK); throws DbError (BadConnect) when it
// names no database file.
ConnectText ParseLinkConnect(std::string_view tableName, std::string_view connect);

}  // namespace lorvane::db
