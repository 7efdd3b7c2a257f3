// vevove: removes what setup installed, from a temporary copy of itself.
#include <string>
#include <vector>

#include "vevove/UninstallApp.h"

int main(int argc, char** argv) {
  lorvane::vevove::UninstallApp app(std::vector<std::string>(argv + 1, argv + argc));
  return app.Run(argc, argv);
}
