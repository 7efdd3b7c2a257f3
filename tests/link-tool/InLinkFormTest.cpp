// The window In_Link as it is made: every control at its twips place (15 twips a pixel on the
// offscreen screen), its texts and colours.
#include <gtest/gtest.h>

#include <QWidget>

#include "link-tool/InLinkForm.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiAppFixture.h"

namespace lorvane::link {
namespace {

using text::GbkToUtf8;

class InLinkFormTest : public test::UiAppTest {};

TEST_F(InLinkFormTest, ControlsAtTheirTwipsWithTheirColours) {
  // The pixel rectangles below hold at 96 dpi alone, where 1440 twips an inch come to 15 a pixel;
  // another resolution stops the test here instead of failing every size.
  ASSERT_EQ(ui::ScreenDpiX(), 96);
  InLinkForm form("C:\\App");
  ASSERT_TRUE(form.Open());
  EXPECT_EQ(GbkToUtf8(form.GetWindowText()), "选择账套(服务器数据库文件)");
  EXPECT_EQ(form.Widget()->size(), QSize(405, 122));
  EXPECT_EQ(form.Widget()->palette().color(QPalette::Window), QColor(255, 255, 255));
  struct Case {
    const char* name;
    const char* text;
    QRect pixels;
  } cases[] = {
      {"Label1", "服务器数据库:", QRect(8, 32, 81, 17)},
      {"Back_Path", "", QRect(88, 24, 233, 33)},
      {"Com_back", "浏览...", QRect(328, 24, 65, 33)},
      {"Command1", "(&Starting) 连接服务器...", QRect(88, 80, 233, 33)},
  };
  // Rectangles are left, top, width and height inside the window, so the 88 of Back_Path stands
  // for 1320 twips.
  for (const Case& c : cases) {
    const ui::Control control = form.Named(c.name);
    // Asserted, not expected, because the next lines go through the control's widget.
    ASSERT_TRUE(control) << c.name;
    EXPECT_EQ(control.Widget()->geometry(), c.pixels) << c.name;
    EXPECT_EQ(GbkToUtf8(control.GetText()), c.text) << c.name;
  }
  // The box paints its fill from Base and its letters from Text, while the label further down is
  // checked by its Window colour.
  const QPalette path = form.Named("Back_Path").Widget()->palette();
  EXPECT_EQ(path.color(QPalette::Base), QColor(255, 255, 225));
  EXPECT_EQ(path.color(QPalette::Text), QColor(0, 64, 64));
  EXPECT_EQ(form.Named("Label1").Widget()->palette().color(QPalette::Window),
            QColor(255, 255, 255));
}

}  // namespace
}  // namespace lorvane::link
