/*
 * Converts a text to GBK first and tests the result, because the forbidden bytes and the length
 * limit concern the stored bytes, not the UTF-8 ones.
 */
#include "tools/mkpackage/FieldTextRules.h"

#include <algorithm>

#include "common/FieldText.h"
#include "platform/text/Gbk.h"
#include "tools/mkpackage/ManifestError.h"

namespace lorvane::mkpackage {

namespace {

std::string HexByte(unsigned char b) {
  // The high four bits pick the first digit and the low four the second, so 7 gives "0x07".
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[b >> 4] + kDigits[b & 0x0F];
}

}  // namespace

std::string ToFieldText(std::string_view utf8, std::size_t capacity, const std::string& field) {
  const auto gbk = text::TryUtf8ToGbk(utf8);
  if (!gbk) throw ManifestError(field, "text cannot be written in GBK");
  // GBK trail bytes start at 0x40, so a match here is a control character of its own, not half of
  // a wider one.
  for (const char c : *gbk) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0x00 || b == 0x07 || b == 0x08)
      throw ManifestError(field,
                          "text holds the byte " + HexByte(b) + ", which a field cannot hold");
  }
  // A caller's capacity can lower the general field limit but not raise it.
  const std::size_t limit = std::min(capacity, FieldText::kMaxFieldLength);
  if (gbk->size() > limit) {
    throw ManifestError(field, "text is " + std::to_string(gbk->size()) +
                                   " bytes in GBK; the field holds at most " +
                                   std::to_string(limit));
  }
  return *gbk;
}

}  // namespace lorvane::mkpackage
