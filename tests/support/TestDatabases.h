#pragma once
// Front ends and back ends for tests, made through the database layer on the current machine.
// Paths, passwords and texts are UTF-8 here (converted to GBK for the layer).
#include <string>
#include <utility>
#include <vector>

namespace lorvane::test {

// A back end at winPath keyed with password, with table `name` (columns code, item) holding
// the rows given.
void MakeBackEnd(const std::string& winPath, const std::string& password, const std::string& table,
                 const std::vector<std::pair<std::string, std::string>>& rows);

struct FrontEndTables {
  std::vector<std::string> listed = {};        // rows of ALL_Link_Table, in order
  std::vector<std::string> linked = {};        // linked to the back end's table of the same name
  std::vector<std::string> local = {};         // local tables (one column)
  std::vector<std::string> settingsRows = {};  // Cur_BackDataBase_Path of Tem_Workplace_set rows
};

// A front end at winPath keyed with password whose linked tables point at backEnd (which must
// hold each linked table's source, named as the table).
void MakeFrontEnd(const std::string& winPath, const std::string& password,
                  const std::string& backEnd, const FrontEndTables& tables);

}  // namespace lorvane::test
