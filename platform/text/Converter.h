#pragma once
// An iconv descriptor for one direction between two encodings, for the conversions of this
// folder. Opening one costs a search of glibc's module tables, so each thread keeps one per
// direction (a descriptor must not be shared between threads) and puts it back into its initial
// state before every conversion.
#include <iconv.h>

#include <cstddef>
#include <string>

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

 private:
  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  const char* to_;
  const char* from_;
  iconv_t cd_ = reinterpret_cast<iconv_t>(-1);
};

// This thread's converters, one for each direction the layer converts.
Converter& GbkToUtf8Converter();
Converter& Utf8ToGbkConverter();
Converter& GbkToUtf16LeConverter();
Converter& Utf16LeToGbkConverter();

}  // namespace lorvane::text
