// "shot" pictures a window as a user sees it: with its frame, its title bar and the popups it
// owns, each at its place relative to the window.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/platform/ui/UiRun.h"
#include "tests/support/TestMachine.h"

namespace lorvane::test {
namespace {

class UiShotTest : public ::testing::Test {
 protected:
  QImage Shoot(const std::vector<std::string>& args, const std::string& before,
               const std::string& after) {
    auto file = dir_.Path() / "shot.png";
    run_ = RunUidemo(args, before + "shot " + file.string() + "\n" + after);
    return QImage(QString::fromStdString(file.string()));
  }

  TestMachine machine_;
  TempDir dir_;
  UiRun run_;
};

bool Green(const QImage& shot, int x, int y) { return (shot.pixel(x, y) & 0xFFFFFF) == 0x008000u; }

// The popup lies partly over the window and reaches beyond its right and bottom edges. It comes
// up on the window's first timer tick, after the shot's tick was due: the shot waits for it.
TEST_F(UiShotTest, PopupOwnedByTheWindowIsPaintedOverItAtItsPlace) {
  QImage shot = Shoot({"paint", "popup"}, "", "click 2");
  EXPECT_EQ(run_.exitCode, 2) << run_.err;
  ASSERT_FALSE(shot.isNull());
  std::vector<int> frame = run_.Printed("frame"), client = run_.Printed("client"),
                   popup = run_.Printed("popup");
  ASSERT_EQ(frame.size(), 4u) << run_.out;
  ASSERT_EQ(client.size(), 4u) << run_.out;
  ASSERT_EQ(popup.size(), 4u) << run_.out;
  ASSERT_EQ(popup[0] - frame[0], 200);
  ASSERT_EQ(popup[1] - frame[1], 50);
  ASSERT_GT(popup[0] + popup[2], frame[0] + frame[2]);
  ASSERT_GT(popup[1] + popup[3], frame[1] + frame[3]);

  EXPECT_EQ(shot.width(), popup[0] + popup[2] - frame[0]);
  // The picture ends with the popup; above the window's frame is its title bar.
  int bar = shot.height() - (popup[1] + popup[3] - frame[1]);
  ASSERT_GT(bar, 0);
  int px = popup[0] - frame[0], py = popup[1] - frame[1] + bar;
  EXPECT_TRUE(Green(shot, px, py));
  EXPECT_TRUE(Green(shot, px + popup[2] - 1, py + popup[3] - 1));
  EXPECT_TRUE(Green(shot, px + 5, py + 10)) << "the popup is over the window it overlaps";
  EXPECT_FALSE(Green(shot, px - 1, py + 10));
  EXPECT_FALSE(Green(shot, px + 5, py - 1));
  EXPECT_EQ(shot.pixel(client[0] - frame[0] + 5, client[1] - frame[1] + bar + 5) & 0xFFFFFF,
            0xFF0000u)
      << "the window's own painting at its client's place";
  EXPECT_EQ(qAlpha(shot.pixel(shot.width() - 1, 0)), 0) << "above the popup, right of the window";
  EXPECT_EQ(qAlpha(shot.pixel(0, shot.height() - 1)), 0) << "below the window, left of the popup";
}

// The side panel is owned by a page of the sheet, not by the sheet itself.
TEST_F(UiShotTest, WizardShotShowsTheSidePanelBesideThePages) {
  QImage shot = Shoot({"wizard"}, "click 12324\ncheck 1201\nclick 12324\n", "click 12325");
  EXPECT_EQ(run_.exitCode, 0) << run_.err;
  ASSERT_FALSE(shot.isNull());
  std::vector<int> sheet = run_.Printed("sheet"), panel = run_.Printed("panel");
  ASSERT_EQ(sheet.size(), 2u) << run_.out;
  ASSERT_EQ(panel, (std::vector<int>{10, 40, 115, 250, 1})) << run_.out;

  ASSERT_LT(sheet[1], 40 + 250) << "the demo's panel reaches below its sheet";

  EXPECT_EQ(shot.width(), sheet[0]) << "the panel lies within the sheet's width";
  // The shot ends with the panel; the sheet's title bar is above its frame.
  int top = shot.height() - (40 + 250);
  ASSERT_GT(top, 0);
  EXPECT_TRUE(Green(shot, 10, top + 40));
  EXPECT_TRUE(Green(shot, 10 + 114, top + 40 + 249));
  EXPECT_FALSE(Green(shot, 9, top + 100));
  EXPECT_FALSE(Green(shot, 10 + 115, top + 100));
  EXPECT_FALSE(Green(shot, 60, top + 39));
  EXPECT_EQ(qAlpha(shot.pixel(shot.width() - 1, shot.height() - 1)), 0) << "below the sheet";

  // The picture names its windows, bottom first, by their client areas in it: what the
  // real-display test holds a picture of the screen against.
  QStringList windows =
      shot.text(QStringLiteral("Windows")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(windows.size(), 2) << shot.text(QStringLiteral("Windows")).toStdString();
  // The offscreen frame is 2 pixels wide on every side.
  EXPECT_EQ(
      windows[0].section(QLatin1Char(' '), 0, 3).toStdString(),
      QStringLiteral("2 %1 %2 %3").arg(top + 2).arg(sheet[0] - 4).arg(sheet[1] - 4).toStdString());
  EXPECT_EQ(windows[1].toStdString(),
            QStringLiteral("10 %1 115 250 SETUP").arg(top + 40).toStdString());
}

}  // namespace
}  // namespace lorvane::test
