#include "Gbk.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace lorvane::text {
namespace {

// One iconv descriptor per conversion and call; glibc's are cheap to open and not thread-safe
// to share.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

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
  iconv_t cd_;
};

// Length of the GBK character starting at s[i] (1 or 2), clamped to the text.
std::size_t CharLength(std::string_view s, std::size_t i) {
  return IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
  std::string out;
  Converter cv("UTF-8", "CP936");
  if (!cv.Valid()) return std::string(gbk);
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
  std::string out;
  Converter cv("CP936", "UTF-8");
  if (!cv.Valid()) return std::nullopt;
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  if (!cv.Run(in, left, out)) return std::nullopt;
  return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
  std::string out;
  Converter cv("CP936", "UTF-8");
  if (!cv.Valid()) return std::string(utf8);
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
