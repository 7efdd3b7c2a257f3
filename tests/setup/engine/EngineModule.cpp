// The component of the engine test: a host module installed as a dll. Its DllRegisterServer
// appends "register" to the file ENGINE_TEST_MODULE_LOG names.
#include <cstdlib>
#include <fstream>

extern "C" __attribute__((visibility("default"))) long DllRegisterServer() {
  if (const char* log = std::getenv("ENGINE_TEST_MODULE_LOG")) {
    std::ofstream(log, std::ios::app) << "register\n";
  }
  return 0;
}
