// Build step: appends the default uninstaller block and its trailer to the built program, so
// that the program as built reads a block of its own like one written by an install.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "vevove/UninstallBlock.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vevove_stamp_block PROGRAM\n";
    return 2;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(argv[1], ec);
  if (ec) {
    std::cerr << argv[1] << ": " << ec.message() << '\n';
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::app);
  out << lorvane::vevove::DefaultBlockTail(static_cast<std::int64_t>(size));
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": cannot append the default block\n";
    return 1;
  }
  return 0;
}
