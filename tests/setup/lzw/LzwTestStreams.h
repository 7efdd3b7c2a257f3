#pragma once
// Hand-made coded data and HGLZ streams for the decoder's tests.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorvane::test {

// Packs codes at given widths, most significant bit first, padding the end with zero bits.
class CodeBits {
 public:
  CodeBits& Put(unsigned code, unsigned width) {
    for (unsigned i = width; i-- > 0;) PutBit((code >> i) & 1);
    return *this;
  }
  std::vector<std::uint8_t> Bytes() const { return bytes_; }

 private:
  void PutBit(unsigned bit) {
    if (used_ % 8 == 0) bytes_.push_back(0);
    if (bit) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> (used_ % 8));
    ++used_;
  }
  std::vector<std::uint8_t> bytes_;
  std::size_t used_ = 0;
};

// The width a decoder reads its next code with, from its next free code.
inline unsigned DecoderWidth(unsigned next) {
  unsigned w = 9;
  for (unsigned v = (next + 1) >> 9; v != 0; v >>= 1) ++w;
  return w;
}

// Codes after a clear, each at the width the decoder expects; literal bytes make one new
// string each from the second on.
class CodeSequence {
 public:
  CodeBits bits;
  unsigned next = 258;
  bool havePrev = false;
  std::string expected;  // what a decoder outputs for the codes so far

  CodeSequence() { bits.Put(256, 9); }
  CodeSequence& Literal(std::uint8_t byte) {
    bits.Put(byte, DecoderWidth(next));
    if (havePrev) ++next;
    havePrev = true;
    expected += static_cast<char>(byte);
    return *this;
  }
  CodeSequence& Literals(unsigned count) {
    for (unsigned i = 0; i < count; ++i) Literal(static_cast<std::uint8_t>('a' + i % 26));
    return *this;
  }
  CodeSequence& Clear() {
    Code(256);
    next = 258;
    havePrev = false;
    return *this;
  }
  // A code the decoder knows, standing for text.
  CodeSequence& Known(unsigned code, std::string_view text) {
    Code(code);
    if (havePrev) ++next;
    havePrev = true;
    expected += text;
    return *this;
  }
  // Any code, changing nothing but the bits.
  CodeSequence& Code(unsigned code) {
    bits.Put(code, DecoderWidth(next));
    return *this;
  }
  // The codes so far followed by the end code.
  std::vector<std::uint8_t> End() const {
    CodeBits done = bits;
    return done.Put(257, DecoderWidth(next)).Bytes();
  }
};

// Codes after a clear together with the dictionary they build, decoded the plain way: every
// code after the first defines string(prev) + first byte of string(code), and the code of the
// slot being defined stands for string(prev) + its own first byte. Any code the dictionary
// holds can be emitted, and expected is what a decoder outputs for the codes so far.
class DictionaryCodes {
 public:
  CodeBits bits;
  std::string expected;

  DictionaryCodes() : strings_(258) {
    bits.Put(256, 9);
    for (unsigned b = 0; b < 256; ++b) strings_[b] = std::string(1, static_cast<char>(b));
  }
  // The next free code: the slot the next code after the first defines.
  unsigned Next() const { return static_cast<unsigned>(strings_.size()); }
  const std::string& String(unsigned code) const { return strings_[code]; }

  // Emits code, a filled slot or (with a previous string) the slot being defined.
  DictionaryCodes& Emit(unsigned code) {
    bits.Put(code, DecoderWidth(Next()));
    const std::string s = code < Next() ? strings_[code] : prev_ + prev_[0];
    if (!prev_.empty()) strings_.push_back(prev_ + s[0]);
    expected += s;
    prev_ = s;
    return *this;
  }
  // Emits code and then byte, so that the newest slot holds string(code) + byte; its code.
  unsigned Extend(unsigned code, std::uint8_t byte) {
    Emit(code).Emit(byte);
    return Next() - 1;
  }
  // The codes so far followed by the end code.
  std::vector<std::uint8_t> End() const {
    CodeBits done = bits;
    return done.Put(257, DecoderWidth(Next())).Bytes();
  }

 private:
  std::vector<std::string> strings_;  // by code; 256 and 257 stay empty
  std::string prev_;
};

struct TestMember {
  std::string name;
  std::vector<std::uint8_t> data;
  std::uint32_t nameLengthField = 0xFFFFFFFF;  // as stored; default: the name's length
  std::uint16_t marker = 255;
  std::array<std::uint8_t, 10> unread{};  // bytes 2 to 11, where a member carries its check
};

struct TestStream {
  std::uint8_t version = 10;
  std::uint8_t zeroByte = 0;
  std::uint16_t checkA = 238;
  std::uint16_t checkB = 144;
  std::array<std::uint8_t, 6> unread{};  // bytes 6 to 11, where the check marker goes
  std::vector<TestMember> members;

  std::string Bytes() const {
    std::string out = "HGLZ";
    out += static_cast<char>(version);
    out += static_cast<char>(zeroByte);
    out.append(unread.begin(), unread.end());
    PutWord(out, checkA);
    PutWord(out, checkB);
    out.append(2, '\0');
    for (const TestMember& m : members) {
      PutWord(out, m.marker);
      out.append(m.unread.begin(), m.unread.end());
      PutDoubleWord(out, static_cast<std::uint32_t>(m.data.size()));
      PutDoubleWord(out, m.nameLengthField == 0xFFFFFFFF ? static_cast<std::uint32_t>(m.name.size())
                                                         : m.nameLengthField);
      out += m.name;
      out.append(m.data.begin(), m.data.end());
    }
    return out;
  }

 private:
  static void PutWord(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
  }
  static void PutDoubleWord(std::string& out, std::uint32_t v) {
    PutWord(out, static_cast<std::uint16_t>(v));
    PutWord(out, static_cast<std::uint16_t>(v >> 16));
  }
};

inline std::string AsString(const std::vector<std::uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace lorvane::test
