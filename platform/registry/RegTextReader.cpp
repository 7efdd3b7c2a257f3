#include "platform/registry/RegTextReader.h"

#include "platform/registry/RegNames.h"
#include "platform/text/Gbk.h"

namespace lorvane::registry {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view s) {
  std::size_t i = s.find_first_not_of(kBlanks);
  return i == std::string_view::npos ? std::string_view{} : s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  std::size_t i = s.find_last_not_of(kBlanks);
  return i == std::string_view::npos ? std::string_view{} : s.substr(0, i + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 1 to maxDigits hex digits, the whole of s.
bool ParseHex(std::string_view s, std::size_t maxDigits, std::uint32_t& out) {
  if (s.empty() || s.size() > maxDigits) return false;
  out = 0;
  for (char c : s) {
    int d = HexDigit(c);
    if (d < 0) return false;
    out = (out << 4) | static_cast<std::uint32_t>(d);
  }
  return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

bool RegTextReader::Read(std::string_view text, RegTree& tree, std::string& error) {
  RegTextReader reader(text, tree);
  bool ok = reader.Run();
  error = reader.error_;
  return ok;
}

bool RegTextReader::Fail(std::string message) {
  error_ = "line " + std::to_string(lineNumber_) + ": " + message;
  return false;
}

bool RegTextReader::NextLine(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', pos_);
  ++lineNumber_;
  if (end == std::string_view::npos) {
    // Only a text cut short ends without its line end; what is left cannot be trusted.
    line = text_.substr(pos_);
    pos_ = text_.size();
    error_ = "line " + std::to_string(lineNumber_) + ": no line end (the file is truncated)";
    return false;
  }
  line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

bool RegTextReader::Run() {
  std::string_view line;
  if (!NextLine(line)) return error_.empty() ? Fail("empty file, not a REGEDIT4 file") : false;
  if (line != "REGEDIT4") return Fail("not a REGEDIT4 file");
  while (NextLine(line)) {
    line = TrimRight(TrimLeft(line));
    if (line.empty() || line.front() == ';') continue;
    if (!(line.front() == '[' ? KeyLine(line) : ValueLine(line))) return false;
  }
  return error_.empty();
}

bool RegTextReader::KeyLine(std::string_view line) {
  if (line.size() < 2 || line.back() != ']') return Fail("key line without closing bracket");
  std::string_view path = line.substr(1, line.size() - 2);
  bool remove = !path.empty() && path.front() == '-';
  if (remove) path.remove_prefix(1);
  std::size_t slash = path.find('\\');  // root names are plain ASCII
  std::string_view rootName = path.substr(0, slash);
  std::string_view subkey = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::optional<Root> root;
  for (Root r : kAllRoots)
    if (text::EqualsNoCase(RootName(r), rootName)) root = r;
  if (!root) return Fail("unknown root key");
  if (slash != std::string_view::npos && subkey.empty()) return Fail("empty key name");
  if (!SplitKeyPath(subkey)) return Fail("invalid key name or path too deep");
  if (remove) {
    if (subkey.empty()) return Fail("a root key cannot be deleted");
    tree_.RemoveTree(*root, subkey);
    current_ = nullptr;
    return true;
  }
  current_ = tree_.Create(*root, subkey);
  return true;
}

bool RegTextReader::ValueLine(std::string_view line) {
  if (!current_) return Fail("value line without a key line before it");
  RegValue value;
  if (!ReadName(line, value.name)) return false;
  line = TrimLeft(line);
  if (line.empty() || line.front() != '=') return Fail("expected '=' after the value name");
  line = TrimLeft(line.substr(1));
  bool remove = false;
  if (!ReadData(line, value, remove)) return false;
  if (remove) {
    current_->RemoveValue(value.name);
  } else {
    current_->SetValue(std::move(value));
  }
  return true;
}

bool RegTextReader::ReadName(std::string_view& rest, std::string& name) {
  if (!rest.empty() && rest.front() == '@') {
    rest.remove_prefix(1);
    name.clear();
    return true;
  }
  if (!ReadQuoted(rest, name)) return false;
  if (name.empty() || !IsValidValueName(name)) return Fail("invalid value name");
  return true;
}

bool RegTextReader::ReadQuoted(std::string_view& rest, std::string& out) {
  if (rest.empty() || rest.front() != '"') return Fail("expected a quoted text");
  out.clear();
  for (std::size_t i = 1; i < rest.size();) {
    std::size_t len = GbkCharLength(rest, i);
    char c = rest[i];
    if (len == 1 && c == '"') {
      rest.remove_prefix(i + 1);
      return true;
    }
    if (len == 1 && c == '\\') {
      if (i + 1 >= rest.size() || (rest[i + 1] != '\\' && rest[i + 1] != '"'))
        return Fail("backslash that escapes neither '\\' nor '\"'");
      out += rest[i + 1];
      i += 2;
      continue;
    }
    out.append(rest.substr(i, len));
    i += len;
  }
  return Fail("quoted text without its closing quote");
}

bool RegTextReader::ReadData(std::string_view rest, RegValue& value, bool& remove) {
  if (rest == "-") {
    remove = true;
    return true;
  }
  if (!rest.empty() && rest.front() == '"') {
    value.type = kRegSz;
    if (!ReadQuoted(rest, value.data)) return false;
    if (!TrimLeft(rest).empty()) return Fail("text after the closing quote");
  } else if (StartsWith(rest, "dword:")) {
    std::uint32_t number = 0;
    if (!ParseHex(rest.substr(6), 8, number)) return Fail("dword needs 1 to 8 hex digits");
    value = RegValue::MakeDword(std::move(value.name), number);
  } else if (StartsWith(rest, "hex")) {
    std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return Fail("hex data without ':'");
    std::string_view form = rest.substr(3, colon - 3);
    value.type = kRegBinary;
    if (!form.empty() && (form.size() < 3 || form.front() != '(' || form.back() != ')' ||
                          !ParseHex(form.substr(1, form.size() - 2), 8, value.type)))
      return Fail("bad hex(N) type");
    if (!ReadHexList(rest.substr(colon + 1), value.data)) return false;
    // The string forms carry their terminating NUL in the file, not in memory.
    if (value.IsString() && !value.data.empty() && value.data.back() == '\0') value.data.pop_back();
  } else {
    return Fail("unknown value data");
  }
  if (value.data.size() > kMaxValueDataBytes) return Fail("value data too long");
  return true;
}

bool RegTextReader::ReadHexList(std::string_view list, std::string& bytes) {
  std::string joined(list);
  // A list ending in a backslash goes on in the next line, after that line's leading blanks.
  while (!TrimRight(joined).empty() && TrimRight(joined).back() == '\\') {
    joined.resize(TrimRight(joined).size() - 1);
    std::string_view next;
    if (!NextLine(next)) return error_.empty() ? Fail("continued hex list at the end of the file") : false;
    joined += TrimLeft(next);
  }
  std::string_view items = TrimRight(TrimLeft(joined));
  bytes.clear();
  std::size_t start = 0;
  while (start < items.size()) {
    std::size_t comma = items.find(',', start);
    std::string_view item = TrimRight(TrimLeft(items.substr(start, comma - start)));
    std::uint32_t b = 0;
    if (!ParseHex(item, 2, b)) return Fail("bad byte in hex list");
    if (bytes.size() == kMaxValueDataBytes + 1) return Fail("value data too long");
    bytes += static_cast<char>(b);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return true;
}

}  // namespace lorvane::registry
