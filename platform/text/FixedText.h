#pragma once
// A fixed-width, zero-terminated byte slot of N bytes (the terminator included), as the
// setup script's text fields are laid out. Longer text is cut to N - 1 bytes at a GBK
// character boundary, so the slot never holds half a double-byte character.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/Gbk.h"

namespace lorvane {

template <std::size_t N>
class FixedText {
  static_assert(N >= 1, "a slot holds at least its terminator");

 public:
  static constexpr std::size_t kCapacity = N - 1;  // bytes of text, without the terminator

  FixedText() = default;
  FixedText(std::string_view text) { Set(text); }  // NOLINT: reads like assigning a string

  void Set(std::string_view text) {
    const std::size_t length = CutLength(text.substr(0, text.find('\0')));
    bytes_.fill('\0');
    text.copy(bytes_.data(), length);
  }
  FixedText& operator=(std::string_view text) {
    Set(text);
    return *this;
  }

  std::string_view View() const { return std::string_view(bytes_.data()); }
  std::string Str() const { return std::string(View()); }
  const char* CStr() const { return bytes_.data(); }
  bool Empty() const { return bytes_[0] == '\0'; }
  std::size_t Size() const { return View().size(); }
  const std::array<char, N>& Bytes() const { return bytes_; }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }

 private:
  // Length to keep: at most kCapacity bytes, not ending in the lead byte of a cut character.
  static std::size_t CutLength(std::string_view text) {
    if (text.size() <= kCapacity) return text.size();
    std::size_t kept = 0;
    while (kept < kCapacity) {
      const std::size_t width = text::CharLength(text, kept);
      if (kept + width > kCapacity) break;
      kept += width;
    }
    return kept;
  }

  std::array<char, N> bytes_{};
};

}  // namespace lorvane
