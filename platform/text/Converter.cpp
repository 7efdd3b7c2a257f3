/*
 * Runs text through iconv descriptors that each thread keeps open between calls. Start must
 * succeed before Run, which then moves the caller's pointer and count past what it converted.
 */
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
  // Null buffers reset the descriptor, so a text that stopped midway leaves no state for the next
  // one.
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
    // A full buffer (E2BIG) is no failure: its content is appended and the loop continues.
    if (rc == static_cast<std::size_t>(-1) && err != E2BIG) return false;
  }
  return true;
}

Converter& ThreadConverter(Direction direction) {
  // In the order of Direction.
  thread_local Converter converters[] = {
      {"UTF-8", "CP936"}, {"CP936", "UTF-8"}, {"UTF-16LE", "CP936"}, {"CP936", "UTF-16LE"}};
  return converters[static_cast<int>(direction)];
}

}  // namespace lorvane::text
