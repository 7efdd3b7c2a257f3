// A program of the layer that holds a file open (so that it cannot be deleted) until a line
// holding `message` appears in a UI log, then releases it and ends.
//   vevove_hold_file WINPATH UILOG
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  lorvane::fs::File held;
  if (!held.Open(lorvane::text::Utf8ToGbk(argv[1]), lorvane::fs::File::Mode::Read)) return 1;
  std::ofstream(std::string(argv[2]) + ".held") << "held\n";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream log(argv[2]);
    for (std::string line; std::getline(log, line);)
      if (line.rfind("message ", 0) == 0) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return 3;
}
