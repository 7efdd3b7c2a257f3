#include <gtest/gtest.h>

#include <string>

#include "platform/text/FixedText.h"

namespace lorvane {
namespace {

TEST(FixedTextTest, KeepsTextThatFitsAndCutsTheRestToTheSlot) {
  FixedText<4> slot;
  EXPECT_TRUE(slot.Empty());
  slot = "exe";
  EXPECT_EQ(slot, "exe");
  slot = "html";
  EXPECT_EQ(slot.Str(), "htm");
  EXPECT_EQ(slot.Bytes()[3], '\0');
  slot = std::string("a\0b", 3);  // stops at a zero byte
  EXPECT_EQ(slot, "a");
  slot = "";
  EXPECT_TRUE(slot.Empty());
}

TEST(FixedTextTest, CutNeverLeavesHalfADoubleByteCharacter) {
  FixedText<5> slot;           // 4 bytes of text
  slot = "a\xB1\xED\xC3\xFB";  // a + two double-byte characters: 5 bytes
  EXPECT_EQ(slot.Str(), "a\xB1\xED");
  slot = "\xB1\xED\xC3\xFBz";
  EXPECT_EQ(slot.Str(), "\xB1\xED\xC3\xFB");
}

}  // namespace
}  // namespace lorvane
