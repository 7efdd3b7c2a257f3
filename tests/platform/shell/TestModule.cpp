// A component for the registration tests: appends what was called to the file named by
// SHELL_TEST_MODULE_LOG. MODULE_RESULT is what both functions return.
#include <cstdlib>
#include <fstream>

namespace {

void Record(const char* what) {
  if (const char* log = std::getenv("SHELL_TEST_MODULE_LOG"))
    std::ofstream(log, std::ios::app) << what << '\n';
}

}  // namespace

#ifndef MODULE_NO_EXPORTS
extern "C" __attribute__((visibility("default"))) long DllRegisterServer() {
  Record("register");
  return MODULE_RESULT;
}

extern "C" __attribute__((visibility("default"))) long DllUnregisterServer() {
  Record("unregister");
  return MODULE_RESULT;
}
#else
extern "C" __attribute__((visibility("default"))) long SomethingElse() {
  Record("other");
  return 0;
}
#endif
