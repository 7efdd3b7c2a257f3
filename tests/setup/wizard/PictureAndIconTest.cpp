// Pictures and icons from package bytes, as setup's windows load them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "common/IconFromBytes.h"
#include "common/PictureHolder.h"
#include "platform/fs/Files.h"
#include "tests/support/TestMachine.h"

namespace lorvane {
namespace {

using test::TestMachine;

// Reads a file of the source tree as raw bytes. One that cannot be opened gives an empty vector,
// which then fails in the icon checks and not here.
std::vector<std::uint8_t> SourceFile(const char* relative) {
  std::ifstream in(std::filesystem::path(LORVANE_SOURCE_DIR) / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 2 x 1 24-bit BMP.
std::vector<std::uint8_t> TinyBmp() {
  return {'B', 'M', 62, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0, 0, 40, 0,   0,   0,   2, 0, 0,
          0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0,  0, 0, 8, 0,  0,   0,   0,   0, 0, 0,
          0,   0,   0,  0, 0, 0, 0, 0,  0, 0, 0,  0, 0, 0, 0,  255, 255, 255, 0, 0};
}

// Google Test builds a new fixture object for each test, so one test's leftovers in the temporary
// folder, or its removal of that folder, do not reach the next.
class PictureAndIconTest : public ::testing::Test {
 protected:
  // The name has to be the one LoadIconFromBytes uses, or the checks that the file is gone would
  // pass without proving anything.
  std::string TempFile() { return machine_.Get().TempFolder() + "vexa.tmp"; }

  TestMachine machine_;
};

// One holder is used throughout, so the order matters: the garbage comes after a successful load
// to show that a failed load also drops the picture held before, leaving Loaded false and the
// width 0.
TEST_F(PictureAndIconTest, HolderLoadsDecodableBytesOnly) {
  CPictureHolder holder;
  EXPECT_EQ(holder.LoadFromMemory({}), 0);
  EXPECT_FALSE(holder.Loaded());
  EXPECT_EQ(holder.LoadFromMemory(TinyBmp()), 1);
  EXPECT_TRUE(holder.Loaded());
  // 2 x 1 pixels at 96 dpi in hundredths of a millimetre.
  EXPECT_EQ(holder.Width(), 53);
  // An inch is 2540 hundredths of a millimetre, so one pixel is 2540 / 96 = 26.46 and two are
  // 52.92. The expected 26 and 53 are these values rounded to the nearest whole number.
  EXPECT_EQ(holder.Height(), 26);
  const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
  EXPECT_EQ(holder.LoadFromMemory(garbage), 0);
  EXPECT_FALSE(holder.Loaded());
  EXPECT_EQ(holder.Width(), 0);
  // This test program carries no resources.
  EXPECT_EQ(holder.LoadFromResource(130, "PIC"), 0);
}

// The icon goes through vexa.tmp, which is gone afterwards, a read-only leftover included.
TEST_F(PictureAndIconTest, IconFromBytesUsesTheTemporaryFile) {
  // Leaves an empty file under the temporary name, then marks it read-only, so the load has to get
  // past it.
  ASSERT_TRUE(fs::File().Open(TempFile(), fs::File::Mode::Write));
  ASSERT_TRUE(fs::SetAttributes(TempFile(), fs::kAttrReadOnly));
  const ui::Icon icon = LoadIconFromBytes(SourceFile("setup/res/setup.ico"));
  EXPECT_FALSE(icon.IsNull());
  EXPECT_EQ(icon.ImageCount(), 2);
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_FALSE(fs::Exists(TempFile()));

  // Bytes that are no icon give a null icon, and the temporary file must be gone on this path as
  // well.
  EXPECT_TRUE(LoadIconFromBytes(std::vector<std::uint8_t>{1, 2, 3}).IsNull());
  EXPECT_FALSE(fs::Exists(TempFile()));
}

TEST_F(PictureAndIconTest, IconIsNullWhenTheTemporaryFileCannotBeMade) {
  // Removes the host folder behind the machine's temporary folder. The icon bytes are the same
  // ones that load in the test above, so the null result comes from the missing folder alone.
  const std::filesystem::path temp = machine_.Host("C:\\WINDOWS\\Temp");
  std::filesystem::remove_all(temp);
  EXPECT_TRUE(LoadIconFromBytes(SourceFile("setup/res/setup.ico")).IsNull());
}

}  // namespace
}  // namespace lorvane
