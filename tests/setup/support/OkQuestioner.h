#pragma once
// Answers every question of an install with OK, for tests whose installs ask none or whose
// answers do not matter.
#include <string_view>

#include "setup/install/InstallContext.h"

namespace lorvane::test {

class OkQuestioner : public setup::Questioner {
 public:
  bool AskQuestion(std::string_view, std::string_view, std::string_view) override { return true; }
};

}  // namespace lorvane::test
