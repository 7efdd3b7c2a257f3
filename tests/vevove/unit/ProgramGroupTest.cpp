#include "vevove/ProgramGroup.h"

#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "tests/support/TestMachine.h"

namespace lorvane::vevove {
namespace {

using Folders = std::vector<std::string>;
constexpr std::string_view kPrograms = "c:\\documents and settings\\u\\start menu\\programs\\";

TEST(ProgramGroupTest, TheFirstShortcutInTheProgramsFolderDecides) {
  const std::vector<std::string> shortcuts = {
      "C:\\Documents and Settings\\u\\Desktop\\Demo.lnk",
      "C:\\Documents and Settings\\u\\Start Menu\\Programs\\Demo\\Docs\\Read.lnk",
      "C:\\Documents and Settings\\u\\Start Menu\\Programs\\Other\\x.lnk"};
  EXPECT_EQ(ProgramGroupOf(shortcuts, kPrograms), std::string(kPrograms) + "demo\\docs\\");
  EXPECT_EQ(ProgramGroupOf({shortcuts[0]}, kPrograms), std::nullopt);
  EXPECT_EQ(ProgramGroupOf({"C:\\Documents and Settings\\u\\Start Menu\\Programs\\x.lnk"}, kPrograms),
            std::string(kPrograms));
  EXPECT_EQ(LowerPath(text::Sys("C:\\AB\\演示")), text::Sys("c:\\ab\\演示"));
  EXPECT_EQ(LowerPath("\x81\x41Z"), "\x81\x41z");  // a trail byte is no letter
}

TEST(ProgramGroupTest, TheWalkStopsBelowTheProgramsFolder) {
  const std::string p(kPrograms);
  EXPECT_EQ(GroupFolders(p + "demo\\docs\\", p), (Folders{p + "demo\\docs", p + "demo"}));
  EXPECT_EQ(GroupFolders(p + "demo\\", p), (Folders{p + "demo"}));
  EXPECT_EQ(GroupFolders(p, p), Folders{});
  // The Programs folder found further inside a path: the group alone, no walk above it.
  EXPECT_EQ(GroupFolders("d:\\x\\" + p + "demo\\", p), (Folders{"d:\\x\\" + p + "demo"}));
}

TEST(ProgramGroupTest, ProgramsFolderOfTheMachine) {
  test::TestMachine machine;
  EXPECT_EQ(ProgramsFolderForWalk(), LowerPath(machine.Get().SpecialFolder("programs")) + "\\");
}

}  // namespace
}  // namespace lorvane::vevove
