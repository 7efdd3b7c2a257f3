#pragma once
// The tool's application object: one instance a machine, then the window.
#include <memory>

#include "platform/ui/Application.h"

namespace lorvane::vostal {

class Form1;

class VostalApp : public ui::Application {
 public:
  VostalApp();
  ~VostalApp() override;

 protected:
  bool InitInstance() override;

 private:
  std::unique_ptr<Form1> form_;
};

}  // namespace lorvane::vostal
