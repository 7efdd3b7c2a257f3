/*
 * Builds the QApplication when the first suite is set up; later suites find it already made.
 */
#include "tests/platform/ui/UiAppFixture.h"

#include <QApplication>

#include "platform/ui/FontConfig.h"

namespace lorvane::test {

void UiAppTest::SetUpTestSuite() {
  static QApplication* app = [] {
    ui::InstallFontConfig();
    // QApplication keeps a reference to argc and uses argv, so both must outlive this lambda.
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace lorvane::test
