#pragma once
// The uninstaller's application object: reads the block, then either hands over to the
// temporary copy (first run) or finds the log and shows UninstallDialog (removal run).
#include <string>
#include <vector>

#include "platform/ui/Application.h"

namespace lorvane::vevove {

class UninstallApp : public ui::Application {
 public:
  // arguments: the command line's arguments after the program name, UTF-8.
  explicit UninstallApp(std::vector<std::string> arguments);

 protected:
  bool InitInstance() override;

 private:
  std::vector<std::string> arguments_;
};

}  // namespace lorvane::vevove
