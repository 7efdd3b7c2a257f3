// The pages as a user meets them: the agreement gate, page 3 after Back and Next, the
// destination page's refusals in both languages, and a package whose trailer is missing.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/setup/e2e/E2eFixture.h"

namespace lorvane::test {
namespace {

const std::string kProductQ = "\"" + std::string(E2eFixture::kProduct) + "\"";
const std::vector<std::string> kToAgreement = {"wait 12324", "click 12324"};

std::vector<std::string> Then(std::vector<std::string> script,
                              std::initializer_list<std::string> more) {
  script.insert(script.end(), more);
  return script;
}

using WizardPagesTest = E2eFixture;

// Next stays disabled until the accept button is chosen: a click on it cannot be played,
// neither on first display nor after accept was taken back.
TEST_F(WizardPagesTest, AgreementGatesNext) {
  const std::string refused = "fail click 12324: control 12324 is disabled";
  const std::string before = Snapshot();

  std::vector<std::string> log = Run(Package(), Then(kToAgreement, {"click 12324"}));
  EXPECT_EQ(result_.exitCode, 3);
  EXPECT_EQ(Only(log, {"page", "fail", "exit"}),
            (std::vector<std::string>{"page 1", "page 2", refused, "exit 3"}));

  log =
      Run(Package(), Then(kToAgreement, {"check 1001", "wait 12324", "check 1002", "click 12324"}));
  EXPECT_EQ(result_.exitCode, 3);
  EXPECT_EQ(Only(log, {"page", "fail", "exit"}),
            (std::vector<std::string>{"page 1", "page 2", refused, "exit 3"}));
  EXPECT_EQ(Snapshot(), before);

  // Accepted, it opens page 3, and coming back from there keeps it accepted.
  log = Run(Package(), Then(kToAgreement, {"check 1001", "click 12324", "click 12323", "wait 12324",
                                           "click 12324", "close", "click 2"}));
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page", "fail", "exit"}),
            (std::vector<std::string>{"page 1", "page 2", "page 3", "page 2", "page 3", "exit 0"}));
}

// Page 3 reached again by Back and Next shows its own captions again (Next reads "安装", not
// page 2's "下一步 >"): the button row looks as it did the first time, and not as on page 2.
TEST_F(WizardPagesTest, BackThenNextShowsPage3CaptionsAgain) {
  const std::string first = WorkFile("page3-first.png").string();
  const std::string back = WorkFile("page2.png").string();
  const std::string again = WorkFile("page3-again.png").string();
  Run(Package(),
      Then(kToAgreement, {"check 1001", "click 12324", "shot " + first, "click 12323",
                          "shot " + back, "click 12324", "shot " + again, "close", "click 2"}));
  ASSERT_EQ(result_.exitCode, 0) << result_.err;

  const auto buttonRow = [](const std::string& file) {
    const QImage image(QString::fromStdString(file));
    EXPECT_FALSE(image.isNull()) << file;
    return image.copy(0, image.height() * 7 / 8, image.width(), image.height() / 8);
  };
  EXPECT_EQ(buttonRow(again), buttonRow(first));
  EXPECT_NE(buttonRow(back), buttonRow(first));
}

// Folders the destination page refuses on Next, with the message in the script's language.
struct Refusal {
  std::string folder;
  std::string chinese, english;
};

const Refusal kRefusals[] = {
    {"D:\\", "无效的驱动器!", "Invalid driver!"},     // a drive root: no parent
    {"App", "无效的驱动器!", "Invalid driver!"},      // relative
    {"Q:\\App", "无效的驱动器!", "Invalid driver!"},  // no such drive
    {"A:\\Setup", "软盘驱动器!", "Floppy driver!"},   // no drive A:, still a floppy
    {"R:\\Setup", "软盘驱动器!", "Floppy driver!"},   // removable
    {"N:\\Setup", "网络驱动器!", "Netword driver!"},  // remote
    {"C:\\Missing\\App", "无效的文件夹!", "Invalid folder!"},
};

class DestinationTest : public E2eFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    for (const auto& [letter, type] : {std::pair{"R", "removable"}, std::pair{"N", "remote"}}) {
      std::filesystem::create_directories(WorkFile(letter));
      const ProgramResult added = RunProgram(BinPath("lorvane-machine"),
                                             {"drive", letter, WorkFile(letter).string(), type});
      ASSERT_EQ(added.exitCode, 0) << added.err;
    }
  }
};

TEST_P(DestinationTest, RefusesFoldersWithoutAUsableParent) {
  const bool chinese = GetParam();
  std::vector<std::string> script = Then(kToAgreement, {"check 1001", "click 12324"});
  std::vector<std::string> expected = {"page 1", "page 2", "page 3"};
  for (const Refusal& refusal : kRefusals) {
    script.insert(script.end(), {"type 1000 " + refusal.folder, "click 12324", "click 1"});
    expected.push_back("message " + kProductQ + " \"" +
                       (chinese ? refusal.chinese : refusal.english) + "\"");
  }
  script.insert(script.end(), {"close", "click 2"});
  expected.push_back("exit 0");

  const std::string before = Snapshot();
  const std::vector<std::string> log = Run(chinese ? Package() : EnglishPackage(), script);
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page", "message", "exit", "fail"}), expected);
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Languages, DestinationTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// Without its trailer the package has no script: the start-up message in both languages, and
// nothing of the machine changes.
TEST_F(WizardPagesTest, PackageWithoutTrailerReportsAndChangesNothing) {
  const std::string before = Snapshot();
  const std::vector<std::string> log = Run(PackageWithoutTrailer(), {"click 1"});
  EXPECT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(log, (std::vector<std::string>{R"(message "" "初始化数据失败!\r\nInit data failure!")",
                                           R"(end "" 1)", "exit 0"}));
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace lorvane::test
