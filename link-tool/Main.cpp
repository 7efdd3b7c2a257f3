// Quarnel: points the front end's linked tables at a back-end file the user chooses.
#include "link-tool/InLinkForm.h"
#include "platform/fs/Files.h"
#include "platform/ui/Application.h"

namespace {

using namespace lorvane;

class QuarnelApp : public ui::Application {
 protected:
  bool InitInstance() override {
    form_.emplace(fs::ModuleFolder());
    if (!form_->Open()) return false;
    SetMainWindow(&*form_);
    return true;
  }

 private:
  std::optional<link::InLinkForm> form_;
};

}  // namespace

int main(int argc, char** argv) {
  QuarnelApp app;
  return app.Run(argc, argv);
}
