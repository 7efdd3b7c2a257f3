#pragma once
// An iconv descriptor for one direction between two encodings, for the conversions of this
// folder. Opening one costs a search of glibc's module tables, so each thread keeps one per
// direction (a descriptor must not be shared between threads) and puts it back into its initial
// state before every conversion.
#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace lorvane::text {

class Converter {
 public:
  Converter(const char* to, const char* from) : to_(to), from_(from) {}
  ~Converter();
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Ready for a new text: opened (again, if an earlier open failed) and reset.
  bool Start();

  // Converts as much as possible; returns false at the first sequence it cannot convert (or
  // that the input cuts short), leaving `in`/`inLeft` at that sequence.
  bool Run(const char*& in, std::size_t& inLeft, std::string& out);

  // The whole text converted (after Start): each sequence that cannot be converted becomes
  // `replacement`, and skip(in, left) tells how many input bytes that sequence takes.
  template <typename Skip>
  std::string ConvertReplacing(std::string_view text, std::string_view replacement, Skip skip) {
    std::string out;
    const char* in = text.data();
    std::size_t left = text.size();
    while (!Run(in, left, out)) {
      out += replacement;
      const std::size_t n = std::min<std::size_t>(skip(in, left), left);
      in += n;
      left -= n;
    }
    return out;
  }

 private:
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  const char* to_;
  const char* from_;
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

// A skip for ConvertReplacing where each byte that starts no character is replaced alone.
inline std::size_t OneByte(const char*, std::size_t) { return 1; }

// The directions the layer converts.
enum class Direction { GbkToUtf8, Utf8ToGbk, GbkToUtf16Le, Utf16LeToGbk };

// This thread's converter for a direction.
Converter& ThreadConverter(Direction direction);

}  // namespace lorvane::text
