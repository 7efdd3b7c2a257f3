// The installed program of the engine test: the run file, and the program of the file types
// that opens the readme. Appends one line to the file ENGINE_TEST_RUNS names: "run" and each
// argument in brackets.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
  const char* log = std::getenv("ENGINE_TEST_RUNS");
  if (!log) return 2;
  std::ofstream out(log, std::ios::app);
  out << "run";
  for (int i = 1; i < argc; ++i) out << " [" << argv[i] << ']';
  out << '\n';
  return 0;
}
