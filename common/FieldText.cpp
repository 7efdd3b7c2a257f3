/*
 * Builds and reads delimited text held in one string. Writing counts fields to choose between a
 * field end and a row end; reading moves readPosition_ from terminator to terminator and treats
 * both kinds alike, so a caller must know the row width itself. LoadFile gathers the bytes and
 * hands them to LoadBytes, which unscrambles them and rewinds the reader.
 */
#include "common/FieldText.h"

#include <algorithm>
#include <vector>

#include "common/Scrambler.h"
#include "platform/fs/Files.h"

namespace lorvane {

void FieldText::AppendField(std::string_view field) {
  ++fieldIndex_;
  text_.append(field);
  // With fieldsPerRow 3, fieldIndex_ runs 0, 1, 2: the first two fields get kFieldEnd, the third
  // gets kRowEnd and sets the index back to -1.
  if (fieldIndex_ + 1 < fieldsPerRow) {
    text_.push_back(kFieldEnd);
    return;
  }
  ++rowCounter_;
  fieldIndex_ = -1;
  text_.append(kRowEnd);
}

std::string_view FieldText::NextField() {
  // A row end cut short by the end of the text can push readPosition_ past it, hence the clamp.
  const std::size_t start = std::min(readPosition_, text_.size());
  const std::size_t end = text_.find_first_of(std::string_view("\x07\x08", 2), start);
  if (end == std::string::npos) {
    field_[0] = '\0';
    return std::string_view(field_.data(), 0);
  }
  // A row end is three bytes; the two after 0x08 are skipped unchecked.
  readPosition_ = end + (text_[end] == kFieldEnd ? 1 : kRowEnd.size());
  // readPosition_ is already past the terminator, so the cut-off rest of an overlong field is
  // skipped, not returned next.
  const std::size_t length = std::min(end - start, kMaxFieldLength);
  std::copy_n(text_.data() + start, length, field_.data());
  field_[length] = '\0';
  return std::string_view(field_.data(), length);
}

void FieldText::LoadBytes(std::span<const std::uint8_t> bytes, std::string_view key) {
  std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
  if (!key.empty()) UnscrambleBuffer(buffer, key);
  // The zero is searched for after unscrambling, since only then does it mark the end of the text.
  const auto zero = std::find(buffer.begin(), buffer.end(), std::uint8_t{0});
  text_.assign(buffer.begin(), zero);
  readPosition_ = 0;
}

int FieldText::LoadFile(std::string_view path, std::string_view key) {
  fs::File file;
  if (!file.Open(path, fs::File::Mode::Read)) return 0;
  const std::int64_t size = file.Size();
  if (size < 0) return 0;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(size));
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const std::int64_t got = file.Read(buffer.data() + filled, buffer.size() - filled);
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  buffer.resize(filled);
  LoadBytes(buffer, key);
  return 1;
}

}  // namespace lorvane
