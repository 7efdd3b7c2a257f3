#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/ScriptBlock.h"
#include "platform/fs/Files.h"
#include "setup/core/LoadPackage.h"
#include "tests/setup/support/TestPackage.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

class LoadPackageTest : public ::testing::Test {
 protected:
  void Write(const std::string& bytes) {
    test::TestMachine::WriteHostFile(machine_.Host(kPackage), bytes);
  }
  int Load(const PictureLoader& pictures = {}) {
    settings_ = std::make_unique<SetupSettings>();
    return LoadPackage(kPackage, *settings_, pictures);
  }
  // A package with two payload files and a script that names them.
  std::string TwoFilePackage(test::TestPackage& package) {
    const auto a = package.Add("alpha bytes");
    const auto b = package.Add("beta");
    script_.Field(5, 0) = "Lorvane";
    script_.rows.push_back(
        test::FileRow({.name = "a.txt", .storedLength = "11", .packageOffset = std::to_string(a)}));
    script_.rows.push_back(
        test::FileRow({.name = "b.txt", .storedLength = "4", .packageOffset = std::to_string(b)}));
    return package.Build(script_.Text());
  }

  static constexpr const char* kPackage = "C:\\Lorvane\\setup.exe";
  test::TestMachine machine_;
  test::TestScript script_;
  std::unique_ptr<SetupSettings> settings_;
};

TEST_F(LoadPackageTest, ReadsTheScriptAndCallsThePictureStep) {
  test::TestPackage package;
  Write(TwoFilePackage(package));
  int pictureCalls = 0;
  EXPECT_EQ(Load([&](std::string_view path, const SetupSettings& s) {
              ++pictureCalls;
              EXPECT_EQ(path, kPackage);
              EXPECT_EQ(s.productName, "Lorvane");
            }),
            1);
  EXPECT_EQ(pictureCalls, 1);
  EXPECT_EQ(settings_->productName, "Lorvane");
  ASSERT_EQ(settings_->fileList.Count(), 2);
  EXPECT_EQ(settings_->fileList.Entries()[1].packageOffset, 512 + 11);
  EXPECT_FALSE(fs::Exists(TempFilePath()));
}

TEST_F(LoadPackageTest, TrailerWithoutDigitsGivesAnEmptyScript) {
  Write(std::string(300, 'M') + "&LEN:,SEEK:.");
  EXPECT_EQ(Load(), 1);
  EXPECT_TRUE(settings_->productName.Empty());
  EXPECT_EQ(settings_->interfaceTexts[0], "");
  EXPECT_EQ(settings_->fileList.Count(), 0);
}

TEST_F(LoadPackageTest, PackagesWithoutAReadableScriptFail) {
  int pictureCalls = 0;
  const PictureLoader pictures = [&](std::string_view, const SetupSettings&) { ++pictureCalls; };
  EXPECT_EQ(Load(pictures), 0);  // no package at all
  Write(std::string(300, 'M'));
  EXPECT_EQ(Load(pictures), 0);  // no trailer
  Write("");
  EXPECT_EQ(Load(pictures), 0);
  Write("M&LEN:0,SEEK:0.");  // shorter than the trailer window, but sound
  EXPECT_EQ(Load(pictures), 1);
  EXPECT_EQ(pictureCalls, 1);
}

TEST_F(LoadPackageTest, TruncatedPackageIsRefused) {
  test::TestPackage package;
  const std::string whole = TwoFilePackage(package);
  Write(whole);
  ASSERT_EQ(Load(), 1);
  // A download cut short: the tail is gone, so the trailer is too.
  Write(whole.substr(0, whole.size() - 40));
  EXPECT_EQ(Load(), 0);
  // The script block lies beyond the end of the file.
  const std::string block = whole.substr(0, whole.rfind('&'));
  Write(std::string(100, 'M') + test::Trailer(block.size(), 50));
  EXPECT_EQ(Load(), 0);
}

TEST_F(LoadPackageTest, FileEntryOutsideThePackageIsRefused) {
  const struct {
    std::string length, offset;
    int result;
  } cases[] = {
      {"11", "512", 1},        {"0", "0", 1},
      {"11", "100000", 0},  // payload missing: a truncated download
      {"100000", "512", 0},    {"-1", "512", 0},
      {"11", "-512", 0},       {"2147483647", "2147483647", 0},
      {"99999999999", "0", 0},
  };
  for (const auto& c : cases) {
    test::TestPackage package;
    package.Add("alpha bytes");
    test::TestScript script;
    script.rows.push_back(
        test::FileRow({.name = "ok.txt", .storedLength = "4", .packageOffset = "0"}));
    script.rows.push_back(
        test::FileRow({.name = "x.txt", .storedLength = c.length, .packageOffset = c.offset}));
    Write(package.Build(script.Text()));
    EXPECT_EQ(Load(), c.result) << c.length << " at " << c.offset;
  }
}

// A block scrambled with another key and read with the script key comes out with every byte
// XORed by both keys' folded bytes (0x29 ^ 0x13 = 0x3A for "otherkey"): its field ends (0x07)
// and row ends (0x08) turn into "=" and "2", and only a "=" or "2" of the script would turn
// into an end. A script without either reads as one unended field: the load succeeds with
// every setting empty and no file entry.
TEST_F(LoadPackageTest, WrongKeyReadsNoFieldOfTheScript) {
  script_.Field(5, 0) = "Lorvane";
  script_.rows.push_back(test::FileRow({.name = "a.txt"}));
  test::TestPackage package;
  Write(package.Build(script_.Text()));
  ASSERT_EQ(Load(), 1);
  EXPECT_EQ(settings_->productName, "Lorvane");
  EXPECT_EQ(settings_->fileList.Count(), 1);

  Write(package.Build(script_.Text(), "otherkey"));
  EXPECT_EQ(Load(), 1);
  EXPECT_TRUE(settings_->productName.Empty());
  EXPECT_TRUE(settings_->pages[0].slots[0].Empty());
  EXPECT_EQ(settings_->sidePictureLength, 0);
  EXPECT_EQ(settings_->interfaceTexts[0], "");
  EXPECT_EQ(settings_->fileList.Count(), 0);
}

}  // namespace
}  // namespace lorvane::setup
