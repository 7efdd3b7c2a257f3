/*
 * Checks DecompressMember, which expands one LZW-coded member of a stream inside a package file
 * into a target file. Each test builds a stream, normally a valid one with a single value changed,
 * places it behind kOffset filler bytes with WritePackage, and compares the result and the
 * target's contents. The rule running through the tests is that a refused or malformed member
 * creates no target and leaves an existing one as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/Files.h"
#include "setup/install/DecompressMember.h"
#include "tests/setup/lzw/LzwTestStreams.h"
#include "tests/support/TestMachine.h"

namespace lorvane::setup {
namespace {

using test::CodeBits;
using test::CodeSequence;
using test::TestMember;
using test::TestStream;

constexpr const char* kPackage = "C:\\pkg\\setup.exe";
constexpr const char* kTarget = "C:\\out\\target.bin";
constexpr std::int64_t kOffset = 100;  // the stream sits behind a program image

// Clear, "A", "B", then 258, the slot that "A" followed by "B" has just defined, then the end
// code: "ABAB". Five codes of 9 bits are 45 bits, so 6 bytes.
std::vector<std::uint8_t> Abab() {
  return CodeBits().Put(256, 9).Put(65, 9).Put(66, 9).Put(258, 9).Put(257, 9).Bytes();
}

TestStream OneMember(std::vector<std::uint8_t> data) {
  TestStream stream;
  stream.members.push_back({"file.txt", std::move(data)});
  return stream;
}

int Decoded(const ExpandResult& result) { return result.Ok() ? 1 : 0; }

class DecompressMemberTest : public ::testing::Test {
 protected:
  // Only this folder is made; the test for files that cannot be opened relies on C:\missing not
  // being there.
  void SetUp() override { std::filesystem::create_directories(machine_.Host("C:\\out")); }

  // Writes the package: a fake image, the stream, and bytes after it.
  void WritePackage(const std::string& stream) {
    test::TestMachine::WriteHostFile(machine_.Host(kPackage),
                                     std::string(kOffset, 'M') + stream + "&LEN:0,SEEK:0.");
  }
  std::filesystem::path TargetHost() { return machine_.Host(kTarget); }
  // Keeps a missing file apart from an empty one: a member without data must still create an empty
  // target.
  std::optional<std::string> Target() {
    if (!std::filesystem::exists(TargetHost())) return std::nullopt;
    return test::TestMachine::ReadHostFile(TargetHost());
  }

  test::TestMachine machine_;
};

struct EdgeCase {
  const char* name;
  std::function<TestStream()> stream;
  // Since 0 has this meaning, a row cannot ask for a stored length of zero.
  std::int64_t storedLength;  // 0: the stream's own length
  std::uint32_t memberIndex;
  int result;
  std::optional<std::string> target;  // nothing: no target file
};

std::vector<EdgeCase> EdgeCases() {
  auto abab = [] { return OneMember(Abab()); };
  auto version = [](std::uint8_t v) {
    return [v] {
      TestStream s = OneMember(Abab());
      s.version = v;
      return s;
    };
  };
  CodeSequence toWidth10;  // 254 literals take next to 511: the next code has 10 bits
  // The first literal after a clear defines no string, so 254 literals fill 253 slots and next
  // goes from 258 to 511.
  toWidth10.Literals(254);
  CodeSequence width10 = toWidth10;
  width10.Literal('B');
  CodeSequence clearInMiddle = toWidth10;
  // The clear brings the width back to 9 bits and empties the dictionary, so 258 must now mean the
  // new "AB" and not the string it held before.
  clearInMiddle.Clear().Literal('A').Literal('B').Known(258, "AB");

  // The first rows fix limits from both sides with the same stream: a stored length of 37 is
  // refused and 38 accepted, version 10 is accepted and 11 refused.
  return {
      {"stored length 37", abab, 37, 0, 0, std::nullopt},
      {"stored length 38", abab, 38, 0, 1, "ABAB"},
      {"version 10", version(10), 0, 0, 1, "ABAB"},
      {"version 11", version(11), 0, 0, 0, std::nullopt},
      {"non-zero byte at offset 5",
       [] {
         // In this row and the next three a single value of an otherwise good stream is changed,
         // so the refusal can come only from that value.
         TestStream s = OneMember(Abab());
         s.zeroByte = 1;
         return s;
       },
       0, 0, 0, std::nullopt},
      {"wrong 238 word",
       [] {
         TestStream s = OneMember(Abab());
         s.checkA = 239;
         return s;
       },
       0, 0, 0, std::nullopt},
      {"wrong 144 word",
       [] {
         TestStream s = OneMember(Abab());
         // 0x190 is 256 + 144: its low byte is right, so comparing one byte instead of the whole
         // word would wrongly accept it.
         s.checkB = 0x190;
         return s;
       },
       0, 0, 0, std::nullopt},
      {"wrong member marker",
       [] {
         TestStream s = OneMember(Abab());
         s.members[0].marker = 0x1FF;
         return s;
       },
       0, 0, 0, std::nullopt},
      {"member index 1",
       [] {
         TestStream s;
         // This member decodes to "X", so "ABAB" in the target shows that it was skipped and not
         // decoded in place of the second.
         s.members.push_back({"first.dat", CodeBits().Put(256, 9).Put(88, 9).Put(257, 9).Bytes()});
         s.members.push_back({"second.dat", Abab()});
         return s;
       },
       0, 1, 1, "ABAB"},
      {"member index beyond the last", abab, 0, 1, 0, std::nullopt},
      {"name length 65536 + 3",
       [] {
         TestStream s = OneMember(Abab());
         s.members[0].name = "abc";
         // The low 16 bits are 3, the true length of "abc". The member after the name is found
         // only if the upper bits are ignored.
         s.members[0].nameLengthField = 65536 + 3;
         return s;
       },
       0, 0, 1, "ABAB"},
      {"clear 65 66 258 257", abab, 0, 0, 1, "ABAB"},
      {"one-ahead: clear 65 258 257",
       [] { return OneMember(CodeBits().Put(256, 9).Put(65, 9).Put(258, 9).Put(257, 9).Bytes()); },
       0, 0, 1, "AAA"},
      {"code after next reaches 511 has 10 bits", [=] { return OneMember(width10.End()); }, 0, 0, 1,
       width10.expected},
      {"clear in the middle", [=] { return OneMember(clearInMiddle.End()); }, 0, 0, 1,
       clearInMiddle.expected},
      {"no data", [] { return OneMember({}); }, 0, 0, 1, ""},
      // Malformed data leaves no target: what it decodes to is not the file.
      {"data cut short",
       [] {
         // The first four bytes of Abab(): 32 bits hold the clear, "A" and "B", and 5 bits of the
         // next code. "AB" could be decoded, but must not be left as a target.
         return OneMember({0x80, 0x10, 0x48, 0x50});
       },
       0, 0, 0, std::nullopt},
      {"code beyond the dictionary",
       [] { return OneMember(CodeBits().Put(256, 9).Put(65, 9).Put(300, 9).Put(257, 9).Bytes()); },
       0, 0, 0, std::nullopt},
  };
}

TEST_F(DecompressMemberTest, EdgeCases) {
  for (const EdgeCase& c : EdgeCases()) {
    SCOPED_TRACE(c.name);
    // Otherwise a target written by an earlier row would be found in a row that expects none.
    std::filesystem::remove(TargetHost());
    const std::string stream = c.stream().Bytes();
    WritePackage(stream);
    const std::int64_t length =
        c.storedLength != 0 ? c.storedLength : static_cast<std::int64_t>(stream.size());
    EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, kOffset, length, c.memberIndex)),
              c.result);
    EXPECT_EQ(Target(), c.target);
  }
}

TEST_F(DecompressMemberTest, RejectedStreamLeavesAnExistingTargetAlone) {
  test::TestMachine::WriteHostFile(TargetHost(), "old contents");
  TestStream s = OneMember(Abab());
  s.version = 11;
  WritePackage(s.Bytes());
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, kOffset, 1000, 0)), 0);
  EXPECT_EQ(Target(), "old contents");

  WritePackage(OneMember(Abab()).Bytes());  // an accepted one replaces it
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, kOffset, 1000, 0)), 1);
  EXPECT_EQ(Target(), "ABAB");
}

// A stream with the check marker: ABAB decodes only when its length and CRC-32 match; without
// the marker the same bytes are not looked at, as in the streams of other builders.
TEST_F(DecompressMemberTest, MembersAreCheckedWhenTheStreamCarriesTheMarker) {
  const auto stream = [](bool marker, std::uint32_t length, std::uint32_t crc) {
    TestStream s = OneMember(Abab());
    // The marker sits in the stream's header bytes, while the values it switches on sit in each
    // member's own.
    if (marker) s.unread = {'C', 'R', 'C', '3', '2', 1};
    for (int i = 0; i < 4; ++i) {
      // Low byte first, the length before the CRC: for the matching row 04 00 00 00, then 12 E7 42
      // 00.
      s.members[0].unread[i] = static_cast<std::uint8_t>(length >> (8 * i));
      s.members[0].unread[4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return s.Bytes();
  };
  constexpr std::uint32_t kCrc = 0x0042E712;  // CRC-32 of "ABAB"
  const struct {
    const char* name;
    std::string stream;
    bool decoded;
  } cases[] = {
      {"matching check", stream(true, 4, kCrc), true},
      {"other CRC-32", stream(true, 4, kCrc ^ 1), false},
      {"other length", stream(true, 5, kCrc), false},
      {"no marker, any bytes", stream(false, 77, 0xDEADBEEF), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The coded data is good in every row, so a refusal comes from the check alone, and the old
    // file has to survive even that.
    test::TestMachine::WriteHostFile(TargetHost(), "old contents");
    WritePackage(c.stream);
    const ExpandResult result = DecompressMember(kPackage, kTarget, kOffset, 1000, 0);
    EXPECT_EQ(result.Ok(), c.decoded);
    // The flag lets a caller tell a mismatch from other failures.
    EXPECT_EQ(result.checkFailed, !c.decoded);
    EXPECT_EQ(Target(), c.decoded ? "ABAB" : "old contents");
  }
}

TEST_F(DecompressMemberTest, FilesThatCannotBeOpenedGiveZero) {
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, kOffset, 1000, 0)), 0);  // no package
  EXPECT_EQ(Target(), std::nullopt);

  // The package is valid from here on, so each failure below has one cause: the offset, the
  // target's folder or the read-only attribute.
  WritePackage(OneMember(Abab()).Bytes());
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, -1, 1000, 0)), 0);       // before the file
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, 1 << 20, 1000, 0)), 0);  // beyond its end
  EXPECT_EQ(Decoded(DecompressMember(kPackage, "C:\\missing\\target.bin", kOffset, 1000, 0)), 0);

  test::TestMachine::WriteHostFile(TargetHost(), "kept");
  ASSERT_TRUE(fs::SetAttributes(kTarget, fs::kAttrReadOnly));
  EXPECT_EQ(Decoded(DecompressMember(kPackage, kTarget, kOffset, 1000, 0)), 0);
  EXPECT_EQ(Target(), "kept");
}

TEST_F(DecompressMemberTest, ProgressHookStepsByAHundredthOfTheCodedLength) {
  CodeSequence seq;
  seq.Literals(3000);
  const std::vector<std::uint8_t> coded = seq.End();
  WritePackage(OneMember(coded).Bytes());
  std::vector<std::uint64_t> calls;
  EXPECT_TRUE(DecompressMember(kPackage, kTarget, kOffset, 1 << 20, 0, [&](std::uint64_t count) {
                calls.push_back(count);
              }).Ok());
  EXPECT_EQ(Target(), seq.expected);
  // The step comes from the coded length, but the hook counts decoded bytes, so the number of
  // calls is not 100. Here roughly 4150 coded bytes give a step of 41, and 3000 decoded bytes give
  // 73 calls, the last at 2993.
  const std::uint64_t step = coded.size() / 100;
  ASSERT_EQ(calls.size(), seq.expected.size() / step);
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], (i + 1) * step);

  // A member of at most 1000 coded bytes gets no hook.
  CodeSequence small;
  small.Literals(500);
  // About 600 coded bytes. Without the limit the step would be 5 and the 500 decoded bytes would
  // cause 100 calls.
  ASSERT_LE(small.End().size(), 1000u);
  WritePackage(OneMember(small.End()).Bytes());
  calls.clear();
  EXPECT_TRUE(DecompressMember(kPackage, kTarget, kOffset, 1 << 20, 0, [&](std::uint64_t count) {
                calls.push_back(count);
              }).Ok());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace lorvane::setup
