// The demo product's program: stands in for the inventory front end until it exists. It says
// who it is and whether the shared database file is where the front end looks for it
// (DB\DB.WMX below its own folder).
#include <filesystem>
#include <iostream>
#include <system_error>

int main() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    std::cerr << "Lorvane: cannot find its own folder\n";
    return 1;
  }
  const std::filesystem::path database = self.parent_path() / "DB" / "DB.WMX";
  std::cout << "Lorvane 库存管理 (演示版)\n";
  if (std::filesystem::is_regular_file(database, ec)) {
    std::cout << "数据库: " << database.string() << '\n';
    return 0;
  }
  std::cout << "找不到数据库 " << database.string() << '\n';
  return 1;
}
