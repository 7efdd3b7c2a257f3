#pragma once
// Reads REGEDIT4 text into a registry tree: key lines (a leading "-" deletes the subtree),
// value lines in every data form, "-" data deleting a value, comments, blank lines, bare LF
// line ends and continued hex lists.
#include <string>
#include <string_view>

#include "platform/registry/RegTree.h"

namespace lorvane::registry {

class RegTextReader {
 public:
  // Applies text to tree. False at the first fault, with error naming the line; the text is
  // then refused as a whole (parse into a fresh tree to keep the old one). A text whose last
  // line has no line end is taken as truncated.
  static bool Read(std::string_view text, RegTree& tree, std::string& error);

 private:
  RegTextReader(std::string_view text, RegTree& tree) : text_(text), tree_(tree) {}

  bool Run();
  bool NextLine(std::string_view& line);
  bool KeyLine(std::string_view line);
  bool ValueLine(std::string_view line);
  bool ReadName(std::string_view& rest, std::string& name);
  bool ReadQuoted(std::string_view& rest, std::string& out);
  bool ReadData(std::string_view rest, RegValue& value, bool& remove);
  bool ReadHexList(std::string_view list, std::string& bytes);
  bool Fail(std::string message);

  std::string_view text_;
  RegTree& tree_;
  std::size_t pos_ = 0;
  std::size_t lineNumber_ = 0;
  RegKey* current_ = nullptr;
  std::string error_;
};

}  // namespace lorvane::registry
