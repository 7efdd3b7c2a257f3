// Cancel on pages 1, 2, 3 and 5, by the Cancel button or the close box, answered both ways:
// "继续安装" keeps the page with its input, "退出安装" ends setup; before the copying page that
// leaves the machine exactly as it was.
#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "tests/setup/e2e/E2eFixture.h"
#include "tests/support/FeatureInstall.h"

namespace lorvane::test {
namespace {

const std::string kProductQ = "\"" + std::string(E2eFixture::kProduct) + "\"";
const std::string kStay = "end " + kProductQ + " 1";
const std::string kQuit = "end " + kProductQ + " 2";

struct CancelCase {
  const char* name;
  std::vector<std::string> script;
  std::vector<std::string> log;  // page, message, exit and the product's end lines
};

// Each case asks twice on one page: the first answer stays and a line after it shows the
// input survived, the second quits.
const CancelCase kCases[] = {
    {"Welcome",
     {"wait 12324", "close", "click 1", "wait 12324", "click 2", "click 2"},
     {"page 1", kStay, kQuit, kQuit, "exit 0"}},
    // The accepted agreement survives: Next is still enabled.
    {"Agreement",
     {"wait 12324", "click 12324", "check 1001", "click 2", "click 1", "wait 12324", "close",
      "click 2"},
     {"page 1", "page 2", kStay, kQuit, kQuit, "exit 0"}},
    // The typed folder survives: Next refuses it for its missing parent.
    {"Destination",
     {"wait 12324", "click 12324", "check 1001", "click 12324", "type 1000 C:\\Missing\\App",
      "click 2", "click 1", "click 12324", "click 1", "close", "click 2"},
     {"page 1", "page 2", "page 3", kStay, "message " + kProductQ + " \"无效的文件夹!\"",
      "end " + kProductQ + " 1", kQuit, kQuit, "exit 0"}},
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class CancelTest : public E2eFixture, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, StayKeepsThePageAndQuitChangesNothing) {
  const std::string before = Snapshot();
  const std::vector<std::string> log = Run(Package(), GetParam().script);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page", "message", "end " + kProductQ, "exit", "fail"}), GetParam().log);
  EXPECT_EQ(Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Pages, CancelTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// To the finish page of a fresh machine: no overwrite question comes up.
const std::vector<std::string> kToFinish = {"wait 12324",  "click 12324", "check 1001",
                                            "click 12324", "click 12324", "wait 12325"};

class FinishCancelTest : public E2eFixture {
 protected:
  std::size_t Links() {
    std::size_t links = 0;
    for (const auto& item :
         std::filesystem::recursive_directory_iterator(Host("C:\\Documents and Settings"))) {
      links += item.path().extension() == ".lnk";
    }
    return links;
  }
};

// The finish page has no Cancel button; its close box asks. Staying keeps the ticked box.
TEST_F(FinishCancelTest, StayKeepsTheBoxesForFinish) {
  std::vector<std::string> script = kToFinish;
  script.insert(script.end(), {"check 1003", "close", "click 1", "click 12325"});
  const std::vector<std::string> log = Run(Package(), script);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page 5", "end " + kProductQ, "exit"}),
            (std::vector<std::string>{"page 5", kStay, "end " + kProductQ + " 12325", "exit 0"}));
  EXPECT_TRUE(
      std::filesystem::exists(Host(Folder("desktop") + "\\" + std::string(kProduct) + ".lnk")));
  EXPECT_TRUE(std::filesystem::exists(Host(std::string(kApp) + "setup.log")));
}

// Quitting on the finish page keeps what the copying page installed and makes no shortcut;
// the install log is written without shortcuts, so the uninstaller can still remove it all.
TEST_F(FinishCancelTest, QuitLeavesTheInstallWithItsLogButNoShortcuts) {
  std::vector<std::string> script = kToFinish;
  script.insert(script.end(), {"check 1003", "close", "click 2"});
  const std::vector<std::string> log = Run(Package(), script);
  ASSERT_EQ(result_.exitCode, 0) << result_.err;
  EXPECT_EQ(Only(log, {"page 5", "end " + kProductQ, "exit"}),
            (std::vector<std::string>{"page 5", kQuit, kQuit, "exit 0"}));
  EXPECT_EQ(Read(std::string(kApp) + "Lorvane.exe"), Source("Lorvane.exe"));
  EXPECT_TRUE(std::filesystem::exists(Host(std::string(kApp) + "vevove.exe")));
  const std::string full = FeatureInstallLog();
  const std::string shortcuts = "[SHORTCUTLIST]\r\r\n";
  EXPECT_EQ(text::GbkToUtf8(Read(std::string(kApp) + "setup.log")),
            full.substr(0, full.find(shortcuts) + shortcuts.size()));
  EXPECT_EQ(Links(), 0u);
  EXPECT_FALSE(std::filesystem::exists(WorkFile("runs.log")));  // nothing opened
}

}  // namespace
}  // namespace lorvane::test
