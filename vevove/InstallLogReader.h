#pragma once
// setup.log as the uninstaller reads it: line by line in text mode, the last character of
// every line dropped (the second CR of the CR CR LF line end). A section is a header line,
// skipped unchecked, and the entry lines up to an empty line or the end of the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/Files.h"

namespace lorvane::vevove {

class InstallLogReader {
 public:
  bool Open(std::string_view path);
  void Close() { file_.Close(); }
  // Back to the first line.
  void Rewind();

  // The next line without its line end and without its last character; a line is cut at a
  // zero byte, as a C string would be. Nothing at the end of the file.
  std::optional<std::string> ReadLine();
  void SkipLine() { ReadLine(); }
  // The entry lines up to the next empty line (which is consumed) or the end of the file.
  std::vector<std::string> ReadEntries();

 private:
  bool Fill();

  fs::File file_;
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

}  // namespace lorvane::vevove
