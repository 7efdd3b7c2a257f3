/*
 * Converts between GBK and UTF-16LE by way of UTF-8: the text functions handle the GBK side, and
 * an iconv descriptor opened for each call handles the UTF-16 side. Run advances its input view
 * past what it converted, so a caller can step over a bad sequence and call it again.
 */
#include "platform/shell/Utf16.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

// One iconv conversion, closed on destruction.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (Valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts until the input ends (true) or a sequence cannot be converted (false, `in` left
  // at that sequence).
  bool Run(std::string_view& in, std::string& out) {
    char buffer[1024];
    while (!in.empty()) {
      char* inPtr = const_cast<char*>(in.data());
      std::size_t inLeft = in.size();
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      std::size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      // Saved at once, because the string append below may change errno.
      int err = errno;
      in.remove_prefix(in.size() - inLeft);
      out.append(buffer, sizeof buffer - outLeft);
      // E2BIG means just that the buffer is full; its bytes are already appended, so the loop goes
      // on with the rest.
      if (rc == static_cast<std::size_t>(-1) && err != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string GbkToUtf16Le(std::string_view gbk) {
  const std::string utf8 = text::GbkToUtf8(gbk);  // always valid UTF-8
  std::string out;
  Iconv cv("UTF-16LE", "UTF-8");
  if (!cv.Valid()) return out;
  std::string_view in = utf8;
  cv.Run(in, out);
  return out;
}

std::string Utf16LeToGbk(std::string_view utf16le) {
  if (utf16le.size() % 2 != 0) utf16le.remove_suffix(1);
  Iconv cv("UTF-8", "UTF-16LE");
  // Without a converter, one '?' stands for each two-byte unit.
  if (!cv.Valid()) return std::string(utf16le.size() / 2, '?');
  std::string utf8;
  std::string_view in = utf16le;
  while (!cv.Run(in, utf8)) {
    utf8 += '?';
    // Skips one unit: 41 00 00 D8 gives "A", stops at the lone surrogate and ends as "A?".
    in.remove_prefix(std::min<std::size_t>(2, in.size()));
  }
  return text::Utf8ToGbk(utf8);
}

}  // namespace lorvane::shell
