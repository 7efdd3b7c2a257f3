#pragma once
// Field text: fields end with 0x07, rows with 0x08 0x0D 0x0A. The setup script and the
// uninstaller block are written and read with it. One object is either written (AppendField,
// then CopyOut) or read (LoadFile or LoadBytes, then NextField).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lorvane {

class FieldText {
 public:
  static constexpr char kFieldEnd = 0x07;
  static constexpr std::string_view kRowEnd = "\x08\x0D\x0A";
  static constexpr std::size_t kFieldBufferSize = 4100;
  static constexpr std::size_t kMaxFieldLength = kFieldBufferSize - 1;

  // Fields per row when writing; the last field of a row ends with kRowEnd.
  std::int32_t fieldsPerRow = 1;

  // Write side: appends one field and its terminator. The field must hold no 0x00, 0x07
  // or 0x08 byte and at most kMaxFieldLength bytes; a writer checks that beforehand.
  void AppendField(std::string_view field);

  // Read side: the next field, or an empty field for ever once no terminator follows. A
  // field longer than kMaxFieldLength bytes is cut to that length. The view stays valid
  // until the next call.
  std::string_view NextField();

  // Replaces the text with a file's bytes, unscrambled with key (an empty key leaves them
  // as read), up to the first zero byte. 1 on success, 0 when the file cannot be read.
  int LoadFile(std::string_view path, std::string_view key);
  // The same for bytes already in memory.
  void LoadBytes(std::span<const std::uint8_t> bytes, std::string_view key);

  // A copy of the whole text; its size() is the byte length (c_str() adds the zero).
  std::string CopyOut() const { return text_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::array<char, kFieldBufferSize> field_{};
  std::int32_t rowCounter_ = 1;  // counts ended rows when writing; nothing reads it
  std::int32_t fieldIndex_ = -1;
  std::size_t readPosition_ = 0;
};

}  // namespace lorvane
