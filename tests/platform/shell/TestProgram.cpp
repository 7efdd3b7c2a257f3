// A host program for the execute and resource tests.
//   record FILE [ARGS...]  writes its working folder, LORVANE_MACHINE and each argument, one a
//                          line, to FILE
//   resource TYPE ID       prints the size of that resource of its own (it carries none)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/res/Resources.h"

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "record") {
    std::ofstream out(argv[2]);
    out << "cwd=" << std::filesystem::current_path().string() << '\n';
    const char* machine = std::getenv("LORVANE_MACHINE");
    out << "machine=" << (machine ? machine : "") << '\n';
    for (int i = 3; i < argc; ++i) out << '[' << argv[i] << "]\n";
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "resource") {
    auto bytes =
        lorvane::res::LoadResourceBytes(argv[2], static_cast<std::uint32_t>(std::atoi(argv[3])));
    std::printf("%zu\n", bytes.size());
    return 0;
  }
  return 2;
}
