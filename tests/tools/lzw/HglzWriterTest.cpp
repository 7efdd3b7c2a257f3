/*
 * Checks the HGLZ writer from three sides: exact bytes for a tiny input, a round trip through the
 * installer's own reader and decoder, and refusal of altered data. Writing goes Begin with the
 * name, Write with the data, then Finish; WriteHglzStream handles a whole input in one call. The
 * read-back tests go through DecompressMember with real files on a test machine, so they also
 * cover the offset of a stream inside a larger file.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "setup/install/DecompressMember.h"
#include "setup/install/HglzReader.h"
#include "setup/install/LzwDecoder.h"
#include "setup/install/SpanByteSource.h"
#include "tests/support/MixedData.h"
#include "tests/support/TestMachine.h"
#include "tools/mkpackage/lzw/HglzWriter.h"

namespace lorvane::mkpackage {
namespace {

using namespace std::string_literals;

// Only a view: the text passed in must outlive the span.
std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(HglzWriterTest, WritesHeaderMemberHeaderNameAndData) {
  std::ostringstream out;
  // Text before and after the stream shows that the writer neither rewinds nor writes beyond its
  // own part, and that the lengths below leave out what was there before.
  out << "IMAGE";  // the stream starts wherever the output stands
  HglzWriter writer(out);
  ASSERT_TRUE(writer.Begin("a.txt"));
  ASSERT_TRUE(writer.Write(AsBytes("ABAB")));
  ASSERT_TRUE(writer.Finish());
  out << "TAIL";
  // The stream header's unread bytes carry the check marker, the member's the decoded length
  // (4) and the CRC-32 of "ABAB".
  const std::string expected = std::string("IMAGE") + "HGLZ\x0A\x00"s + "CRC32\x01" +
                               "\xEE\x00\x90\x00\x00\x00"s + "\xFF\x00\x04\x00\x00\x00"s +
                               "\x12\xE7\x42\x00\x00\x00"s + "\x06\x00\x00\x00\x05\x00\x00\x00"s +
                               "a.txt" + "\x80\x10\x48\x50\x28\x08" + "TAIL";
  EXPECT_EQ(out.str(), expected);
  // The stream header takes 18 bytes, the member header 20, the name "a.txt" 5 and the coded data
  // 6.
  EXPECT_EQ(writer.StreamLength(), 18u + 20u + 5u + 6u);
  // ABAB becomes five codes of nine bits: clear, A, B, the pair AB and end. Those 45 bits are
  // padded to 48, which makes 6 bytes.
  EXPECT_EQ(writer.DataLength(), 6u);
}

TEST(HglzWriterTest, StreamsAreReadBackByTheInstaller) {
  const std::vector<std::uint8_t> data = test::MakeData(test::DataKind::Mixed, 1 << 20, 2);
  std::istringstream in(std::string(data.begin(), data.end()));
  std::ostringstream out;
  // The name is passed as raw GBK bytes, so the writer must take bytes above 0x7F.
  const auto length = WriteHglzStream(in, out, "\xC4\xE3\xBA\xC3.dat");  // a GBK name
  ASSERT_TRUE(length.has_value());
  const std::string stream = out.str();
  EXPECT_EQ(*length, stream.size());

  setup::SpanByteSource source(AsBytes(stream));
  const auto member = setup::FindHglzMember(source, 0);
  ASSERT_TRUE(member.has_value());
  // Finding the member leaves the source at the first data byte, so adding the data length must
  // land exactly on the end of the stream.
  EXPECT_EQ(source.Position() + member->dataLength, stream.size());
  ASSERT_TRUE(member->check.has_value());
  EXPECT_EQ(member->check->length, data.size());
  std::vector<std::uint8_t> decoded;
  // Stopping at the end code, rather than for want of input, shows that the writer closed the data
  // properly.
  EXPECT_EQ(setup::DecodeLzw(AsBytes(stream).subspan(source.Position()), decoded),
            setup::LzwStop::EndCode);
  EXPECT_TRUE(decoded == data);

  test::TestMachine machine;
  test::TestMachine::WriteHostFile(machine.Host("C:\\pkg\\setup.exe"), "MZ" + stream);
  // The stream starts at offset 2, right after the two bytes "MZ", and its length does not include
  // them.
  ASSERT_TRUE(setup::DecompressMember("C:\\pkg\\setup.exe", "C:\\WINDOWS\\Temp\\out.dat", 2,
                                      static_cast<std::int64_t>(stream.size()), 0)
                  .Ok());
  // Compared inside EXPECT_TRUE, so a mismatch does not print a mebibyte of binary data.
  EXPECT_TRUE(test::TestMachine::ReadHostFile(machine.Host("C:\\WINDOWS\\Temp\\out.dat")) ==
              std::string(data.begin(), data.end()));
}

TEST(HglzWriterTest, RefusesNamesLongerThanTheReaderTakes) {
  std::ostringstream out;
  // The limit is inclusive: 65536 bytes are refused and 65535 accepted. Each call uses a new
  // writer, so the refusal cannot affect the second.
  EXPECT_FALSE(HglzWriter(out).Begin(std::string(65536, 'n')));
  EXPECT_TRUE(HglzWriter(out).Begin(std::string(65535, 'n')));
}

// Without a check a flipped byte mostly decodes to other bytes; with it, every single flip of
// the member's data is refused and the old target stays.
TEST(HglzWriterTest, EveryFlippedDataByteIsRefused) {
  const std::string text = "Lorvane inventory: 12 boxes of screws, 3 crates of bolts.";
  std::istringstream in(text);
  std::ostringstream out;
  ASSERT_TRUE(WriteHglzStream(in, out, "m").has_value());
  const std::string stream = out.str();
  // Offset 39 is the first coded byte: 18 for the stream header, 20 for the member header and 1
  // for the name "m". Flips in the headers or the name are not tried here.
  const std::size_t data = 18 + 20 + 1;
  test::TestMachine machine;
  const auto target = machine.Host("C:\\WINDOWS\\Temp\\out.dat");
  for (std::size_t at = data; at < stream.size(); ++at) {
    SCOPED_TRACE(at);
    std::string flipped = stream;
    // XOR with 0x10 changes exactly one bit, so the byte is sure to differ from the original.
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    test::TestMachine::WriteHostFile(machine.Host("C:\\pkg\\setup.exe"), flipped);
    // Written anew in each round, so the final comparison tells whether this very attempt touched
    // the target.
    test::TestMachine::WriteHostFile(target, "old");
    EXPECT_FALSE(setup::DecompressMember("C:\\pkg\\setup.exe", "C:\\WINDOWS\\Temp\\out.dat", 0,
                                         static_cast<std::int64_t>(flipped.size()), 0)
                     .Ok());
    EXPECT_EQ(test::TestMachine::ReadHostFile(target), "old");
  }
}

}  // namespace
}  // namespace lorvane::mkpackage
