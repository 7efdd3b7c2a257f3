#include "platform/text/Converter.h"

#include <cerrno>

namespace lorvane::text {

Converter::~Converter() {
  if (Valid()) iconv_close(cd_);
  cd_ = reinterpret_cast<iconv_t>(-1);  // a late caller at thread exit opens a fresh one
}

bool Converter::Start() {
  if (!Valid()) cd_ = iconv_open(to_, from_);
  if (!Valid()) return false;
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  return true;
}

bool Converter::Run(const char*& in, std::size_t& inLeft, std::string& out) {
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

Converter& GbkToUtf8Converter() {
  thread_local Converter converter("UTF-8", "CP936");
  return converter;
}

Converter& Utf8ToGbkConverter() {
  thread_local Converter converter("CP936", "UTF-8");
  return converter;
}

Converter& GbkToUtf16LeConverter() {
  thread_local Converter converter("UTF-16LE", "CP936");
  return converter;
}

Converter& Utf16LeToGbkConverter() {
  thread_local Converter converter("CP936", "UTF-16LE");
  return converter;
}

}  // namespace lorvane::text
