#pragma once
// Reads REGEDIT4 text into a registry tree: key lines (a leading "-" deletes the subtree),
// value lines in every data form, "-" data deleting a value, comments, blank lines, bare LF
// line ends and continued hex lists.
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/registry/RegTree.h"

namespace lorvane::registry {

class RegTextReader {
 public:
  // Applies text to tree. The first fault, "line N: what", refuses the text as a whole
  // (parse into a fresh tree to keep the old one). A text whose last line has no line end is
  // taken as truncated.
  static Result<> Read(std::string_view text, RegTree& tree);

 private:
  RegTextReader(std::string_view text, RegTree& tree) : text_(text), tree_(tree) {}

  Result<> Run();
  // The next line without its line end, or nothing at the end of the text.
  Result<std::optional<std::string_view>> NextLine();
  Result<> KeyLine(std::string_view line);
  Result<> ValueLine(std::string_view line);
  Result<> ReadName(std::string_view& rest, std::string& name);
  Result<> ReadQuoted(std::string_view& rest, std::string& out);
  // True when the data is "-", which deletes the value.
  Result<bool> ReadData(std::string_view rest, RegValue& value);
  Result<> ReadHexList(std::string_view list, std::string& bytes);
  tl::unexpected<Failure> Fault(const std::string& message) const;

  std::string_view text_;
  RegTree& tree_;
  std::size_t pos_ = 0;
  std::size_t lineNumber_ = 0;
  RegKey* current_ = nullptr;
};

}  // namespace lorvane::registry
