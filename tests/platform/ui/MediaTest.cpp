// Pictures, icons, clips, fonts and dialog units, in process with a Qt application.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/text/Gbk.h"
#include "platform/ui/AnimationWidget.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontConfig.h"
#include "platform/ui/Icon.h"
#include "platform/ui/LogFont.h"
#include "platform/ui/Picture.h"
#include "tests/platform/ui/UiAppFixture.h"

namespace lorvane::ui {
namespace {

using text::Sys;
using Bytes = std::vector<std::uint8_t>;

// Makes small images in memory and feeds their encoded bytes to the picture, icon and clip
// classes, so decoding is tested without image files. Filled gives a plain image and Encode turns
// it into the bytes of a format; a failed write is reported but does not stop the test, and
// whatever was written is returned. The font tests ask Qt which face it really picked and turn
// dialog units into pixels from the font's base units.
Bytes Encode(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A fatal ASSERT cannot be used here, because GoogleTest allows it only in functions that return
  // void.
  EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
  return Bytes(data.begin(), data.end());
}

QImage Filled(int w, int h, QColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(color);
  return image;
}

// Two frames of 2 x 1 pixels (black white, then white black), 10 cs each, looping.
const Bytes kTwoFrameGif = {
    'G',  'I',  'F',  '8',  '9',  'a',  0x02, 0x00, 0x01, 0x00, 0xF0, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xFF, 0x0B, 'N',  'E',  'T',  'S',  'C',  'A',  'P',  'E',
    '2',  '.',  '0',  0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00,
    0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x0A,
    0x00, 0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x02,
    0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x0C, 0x0A, 0x00, 0x3B};

class MediaTest : public test::UiAppTest {};

TEST_F(MediaTest, PicturesOfEveryFormatDecodeWithHimetricSize) {
  QImage red = Filled(30, 20, Qt::red);
  for (const char* format : {"png", "bmp", "jpeg", "ico"}) {
    Picture picture;
    ASSERT_TRUE(picture.LoadFromBytes(Encode(red, format))) << format;
    EXPECT_EQ(picture.WidthPixels(), 30) << format;
    EXPECT_EQ(picture.WidthHimetric(), 794) << format;   // 30 px at 96 dpi = 7.9375 mm
    EXPECT_EQ(picture.HeightHimetric(), 529) << format;  // 20 px = 5.2917 mm
    // Red is checked against 200 and not 255 because JPEG is lossy and may shift the colour.
    EXPECT_GT(qRed(picture.Image().pixel(15, 10)), 200) << format;
  }
  Picture gif;
  ASSERT_TRUE(gif.LoadFromBytes(kTwoFrameGif));
  // A HIMETRIC unit is 0.01 mm and an inch has 2540, so 2 pixels are 2 * 2540 / 96 = 52.9, rounded
  // to 53, and 1 pixel is 26.46, rounded to 26.
  EXPECT_EQ(gif.WidthHimetric(), 53);
  EXPECT_EQ(gif.HeightHimetric(), 26);
  // The still image of an animated GIF is its first frame, black then white; the second frame has
  // them the other way round.
  EXPECT_EQ(gif.Image().pixel(0, 0) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(gif.Image().pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(MediaTest, UndecodableBytesLeaveAnEmptyPicture) {
  Picture picture;
  // A good picture is loaded first so that the failed load below has something to clear: a failure
  // must not leave the old image in place.
  ASSERT_TRUE(picture.LoadFromBytes(Encode(Filled(4, 4, Qt::blue), "png")));
  Bytes junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
  EXPECT_FALSE(picture.LoadFromBytes(junk));
  EXPECT_TRUE(picture.IsNull());
  EXPECT_EQ(picture.WidthHimetric(), 0);
  EXPECT_FALSE(picture.LoadFromBytes({}));
  Bytes truncated = Encode(Filled(40, 40, Qt::blue), "png");
  truncated.resize(truncated.size() / 3);
  Picture cut;
  cut.LoadFromBytes(truncated);  // either refused or decoded partly; never a crash
}

TEST_F(MediaTest, IconsFromIconFileBytes) {
  Icon icon = Icon::FromBytes(Encode(Filled(32, 32, Qt::green), "ico"));
  ASSERT_FALSE(icon.IsNull());
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.ImageCount(), 1);
  EXPECT_FALSE(icon.ToQIcon().isNull());
  EXPECT_TRUE(Icon::FromBytes(Bytes{0, 0, 1, 0, 9, 9}).IsNull());
  EXPECT_TRUE(Icon::FromBytes({}).IsNull());
  EXPECT_TRUE(Icon::FromResource(128).IsNull()) << "this binary carries no icon resource";
}

TEST_F(MediaTest, ClipsFromAnimatedGifAndFilmStrip) {
  AnimationWidget gif(nullptr, true);
  ASSERT_TRUE(gif.Open(kTwoFrameGif));
  EXPECT_EQ(gif.FrameCount(), 2);
  EXPECT_TRUE(gif.Play(0, -1, -1));
  EXPECT_TRUE(gif.Playing());
  // Both ends of the range are held to the last frame, index 1 of two. With a single frame to show
  // and no repeat, the clip rests there and is no longer playing.
  EXPECT_TRUE(gif.Play(1000, 1000, 0)) << "a frame past the end is the last one";
  EXPECT_FALSE(gif.Playing());
  EXPECT_EQ(gif.CurrentFrame(), 1);

  QImage strip = Filled(30, 5, Qt::gray);
  // The texts are stored in the PNG itself, so the frame count travels with the encoded bytes.
  // They must be set before Encode is called.
  strip.setText("Frames", "3");
  strip.setText("FrameDelay", "80");
  AnimationWidget film(nullptr, false);
  ASSERT_TRUE(film.Open(Encode(strip, "png")));
  EXPECT_EQ(film.FrameCount(), 3);
  film.Stop();
  film.Close();
  EXPECT_EQ(film.FrameCount(), 0);
  // Close drops the frames, so there is nothing left to play until another Open.
  EXPECT_FALSE(film.Play(0, -1, 1));

  AnimationWidget junk(nullptr, false);
  EXPECT_FALSE(junk.Open(Bytes{1, 2, 3}));
}

TEST_F(MediaTest, DialogFontsMapToDebianFaces) {
  // Fontconfig reads its configuration from the file this variable names. The faces expected below
  // depend on the aliases in it.
  EXPECT_NE(std::getenv("FONTCONFIG_FILE"), nullptr);
  struct Case {
    const char* face;
    const char* family;
  };
  for (const Case& c : {Case{"宋体", "AR PL UMing CN"}, Case{"SimSun", "AR PL UMing CN"},
                        Case{"楷体_GB2312", "AR PL UKai CN"}, Case{"System", "DejaVu Sans"}}) {
    // QFont only repeats the family asked for; QFontInfo tells which installed face was matched,
    // which is what an alias changes.
    QFontInfo info(Font::FromPoints(Sys(c.face), 9).ToQFont());
    EXPECT_EQ(info.family().toStdString(), c.family) << c.face;
  }
}

TEST_F(MediaTest, FontsFromLogFontValues) {
  // A negative lfHeight gives the character height, so -24 becomes 24 pixels.
  LogFont lf{.lfHeight = -24,
             .lfWeight = 700,
             .lfItalic = 1,
             .lfUnderline = 1,
             .lfStrikeOut = 1,
             .lfCharSet = 134,
             .lfFaceName = FixedText<32>(Sys("楷体_GB2312"))};
  QFont font = Font::FromLogFont(lf).ToQFont();
  EXPECT_EQ(font.pixelSize(), 24);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_EQ(QFontInfo(font).family().toStdString(), "AR PL UKai CN");
  // With no values given the font must still be usable: normal weight and a size above zero.
  QFont plain = Font::FromLogFont(LogFont{}).ToQFont();
  EXPECT_EQ(plain.weight(), QFont::Normal);
  EXPECT_GT(plain.pixelSize(), 0);
  // Heights of any size, the most negative one included, end at the largest size.
  for (std::int32_t height : {std::numeric_limits<std::int32_t>::min(), -5000, 5000}) {
    // The smallest 32-bit value has no positive counterpart, so plain negation would overflow. All
    // three heights end at 2000 pixels whatever their sign.
    lf.lfHeight = height;
    EXPECT_EQ(Font::FromLogFont(lf).ToQFont().pixelSize(), 2000) << height;
  }
}

TEST_F(MediaTest, DialogUnitsFromTheFont) {
  BaseUnits song = DialogBaseUnits(Sys("宋体"), 9);
  EXPECT_EQ(song, (BaseUnits{6, 12}));
  // Halves round up: 7 * 12 / 8 = 10.5 gives 11 and 187 * 6 / 4 = 280.5 gives 281.
  EXPECT_EQ(DialogToPixels(90, 7, 187, 8, song), Rect::FromSize(135, 11, 281, 12));
  // Sizes are converted by themselves, not as the distance between converted edges. A width of 1
  // gives 1.5, rounded to 2, whereas the edges 428 and 286 * 6 / 4 = 429 would leave only 1.
  EXPECT_EQ(DialogToPixels(285, 180, 1, 1, song), Rect::FromSize(428, 270, 2, 2));
  BaseUnits big = DialogBaseUnits(Sys("宋体"), 18);
  EXPECT_GT(big.x, song.x);
  EXPECT_GT(big.y, song.y);
}

// Only the text is inspected, so no Qt application is needed. The strong binding lets an alias
// outrank weaker matches such as those by language, and naming the system's file keeps its other
// font rules in force.
TEST(FontConfigFileTest, HoldsTheAliasesAndTheSystemConfiguration) {
  std::string_view conf = FontConfigText();
  EXPECT_NE(conf.find("<family>宋体</family>"), std::string_view::npos);
  EXPECT_NE(conf.find("<family>楷体_GB2312</family>"), std::string_view::npos);
  EXPECT_NE(conf.find("AR PL UMing CN"), std::string_view::npos);
  EXPECT_NE(conf.find("binding=\"strong\""), std::string_view::npos);
  EXPECT_NE(conf.find("/etc/fonts/fonts.conf"), std::string_view::npos);
}

}  // namespace
}  // namespace lorvane::ui
