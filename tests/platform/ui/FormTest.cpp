// Forms: twips at the screen's dpi, controls inside a frame placed relative to it, names unique,
// a frame's caption colour kept from its controls, a fixed border without minimise or maximise.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiAppFixture.h"

namespace lorvane::test {
namespace {

using ui::Twips;

// Builds forms inside the test process and checks the Qt widgets behind them. Create has to
// succeed before controls are added, since an Add call without a window gives an empty Control.
// After that the name is the handle for everything: it picks the container of a new control, the
// target of a colour or click handler, and the control to look up.
class FormsTest : public UiAppTest {};

// Qt measures a child's geometry from its parent widget, so a control in a frame is reported
// relative to that frame. The control must have a widget.
QRect Geometry(const ui::Control& control) { return control.Widget()->geometry(); }

TEST_F(FormsTest, TwipsPlaceTheWindowAndItsControls) {
  ASSERT_EQ(ui::ScreenDpiX(), 96) << "the offscreen screen: 15 twips a pixel";
  ui::Form form;
  // At 15 twips a pixel, 4830 / 15 = 322 and 3945 / 15 = 263.
  ASSERT_TRUE(form.Create("Form", 4830, 3945));
  EXPECT_EQ(form.Widget()->size(), QSize(322, 263));
  ui::Control frame = form.AddFrame("Frame1", "", {0, 180, 4815, 3735});
  // The position counts from the frame: 240 / 15 = 16 and 360 / 15 = 24. As the frame starts 12
  // pixels down, the label sits 36 pixels below the top of the form.
  ui::Control label = form.AddLabel("Label1", "x", {240, 360, 855, 255}, "Frame1");
  ui::Control button = form.AddButton("OK", "(&C) x", {3120, 840, 1455, 615});
  EXPECT_EQ(Geometry(frame), QRect(0, 12, 321, 249));
  EXPECT_EQ(Geometry(label), QRect(16, 24, 57, 17));
  EXPECT_EQ(label.Widget()->parentWidget(), frame.Widget());
  EXPECT_EQ(Geometry(button), QRect(208, 56, 97, 41));
  // Fixed single border: one size, a close box, no minimise or maximise box.
  EXPECT_EQ(form.Widget()->minimumSize(), form.Widget()->maximumSize());
  const Qt::WindowFlags flags = form.Widget()->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FormsTest, NamesAreUniqueAndFoundAgain) {
  ui::Form form;
  EXPECT_FALSE(form.AddLabel("Early", "", {}).Widget()) << "no window yet";
  ASSERT_TRUE(form.Create("Form", 1000, 1000));
  EXPECT_TRUE(form.AddLabel("Label1", "a", {}));
  EXPECT_FALSE(form.AddLabel("Label1", "b", {})) << "the name is taken";
  EXPECT_FALSE(form.AddLabel("Label2", "c", {}, "NoFrame")) << "no such container";
  // The refused second Label1 must leave the first untouched, so the text is still "a".
  EXPECT_EQ(form.Named("Label1").GetText(), "a");
  // An add refused for its container does not reserve the name either.
  EXPECT_FALSE(form.Named("Label2"));
  int clicks = 0;
  form.AddButton("Go", "&Go", {});
  form.OnClick("Go", [&] { ++clicks; });
  // click() runs the handler before it returns, so the counter can be checked at once without an
  // event loop.
  qobject_cast<QAbstractButton*>(form.Named("Go").Widget())->click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(FormsTest, AFramesColourIsItsCaptionsOnly) {
  ui::Form form;
  ASSERT_TRUE(form.Create("Form", 3000, 3000));
  form.AddFrame("Frame1", "caption", {0, 0, 3000, 3000});
  ui::Control label = form.AddLabel("Label1", "text", {100, 300, 1000, 255}, "Frame1");
  // The colour is read before the frame is coloured, so the check holds whatever default the style
  // gives.
  const QColor before = label.Widget()->palette().color(QPalette::WindowText);
  form.SetForeColor("Frame1", ui::Rgb(128, 0, 0));
  form.SetBackColor("Frame1", ui::kColorWhite);
  EXPECT_EQ(label.Widget()->palette().color(QPalette::WindowText), before);
  // The background does reach the label, unlike the text colour: it turns white with its frame.
  EXPECT_EQ(label.Widget()->palette().color(QPalette::Window), QColor(255, 255, 255));
  // A text box's own colours.
  ui::Control box = form.AddTextBox("Back_Path", "", {100, 700, 2000, 495});
  form.SetBackColor("Back_Path", ui::kColorToolTip);
  form.SetForeColor("Back_Path", ui::Rgb(0, 64, 64));
  // A text box is painted with the Base and Text roles, where a label uses Window and WindowText,
  // so its colours have to be set on other palette entries.
  EXPECT_EQ(box.Widget()->palette().color(QPalette::Base), QColor(255, 255, 225));
  EXPECT_EQ(box.Widget()->palette().color(QPalette::Text), QColor(0, 64, 64));
}

}  // namespace
}  // namespace lorvane::test
