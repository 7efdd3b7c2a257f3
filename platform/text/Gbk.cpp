#include "Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace lorvane::text {
namespace {

// An iconv descriptor for one direction. Opening one costs a search of glibc's module tables,
// so each thread keeps one per direction (a descriptor must not be shared between threads) and
// puts it back into its initial state before every conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : to_(to), from_(from) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
    cd_ = reinterpret_cast<iconv_t>(-1);  // a late caller at thread exit opens a fresh one
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Ready for a new text: opened (again, if an earlier open failed) and reset.
  bool Start() {
    if (!Valid()) cd_ = iconv_open(to_, from_);
    if (!Valid()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    return true;
  }

  // Converts as much as possible; returns false at the first sequence it cannot convert,
  // leaving `in`/`inLeft` at that sequence.
  bool Run(const char*& in, std::size_t& inLeft, std::string& out) {
    char buffer[1024];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      char* inPtr = const_cast<char*>(in);
      std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      int err = errno;
      in = inPtr;
      out.append(buffer, sizeof buffer - outLeft);
      if (rc == static_cast<std::size_t>(-1) && err != E2BIG) return false;
    }
    return true;
  }

 private:
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  const char* to_;
  const char* from_;
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

Converter& ToUtf8() {
  thread_local Converter converter("UTF-8", "CP936");
  return converter;
}

Converter& ToGbk() {
  thread_local Converter converter("CP936", "UTF-8");
  return converter;
}

// Code page 936 and UTF-8 both write ASCII as itself, so such a text needs no converter.
bool IsAscii(std::string_view s) {
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// Length of the GBK character starting at s[i] (1 or 2), clamped to the text.
std::size_t CharLength(std::string_view s, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  std::string out;
  Converter& cv = ToUtf8();
  if (!cv.Start()) return std::string(gbk);
  const char* in = gbk.data();
  std::size_t left = gbk.size();
  while (!cv.Run(in, left, out)) {
    out += "\xEF\xBF\xBD";  // U+FFFD for the byte that does not start a valid character
    ++in;
    --left;
  }
  return out;
}

std::optional<std::string> TryUtf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  Converter& cv = ToGbk();
  if (!cv.Start()) return std::nullopt;
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  if (!cv.Run(in, left, out)) return std::nullopt;
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  Converter& cv = ToGbk();
  if (!cv.Start()) return std::string(utf8);
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  while (!cv.Run(in, left, out)) {
    out += '?';
    // Skip the whole UTF-8 sequence that failed: its lead byte and continuation bytes.
    do {
      ++in;
      --left;
    } while (left > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
  }
  return out;
}

std::size_t FindFirst(std::string_view s, char c, std::size_t from) {
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    if (i >= from && s[i] == c) return i;
  }
  return std::string_view::npos;
}

std::size_t FindLast(std::string_view s, char c) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    if (s[i] == c) found = i;
  }
  return found;
}

bool EndsWithChar(std::string_view s, char c) {
  return !s.empty() && FindLast(s, c) == s.size() - 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto fold = [](unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? ch + 32 : ch; };
  for (std::size_t i = 0; i < a.size();) {
    std::size_t len = CharLength(a, i);
    if (len == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) {
      return false;
    }
    i += len;
  }
  return true;
}

}  // namespace lorvane::text
