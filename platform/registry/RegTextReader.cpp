/*
 * Parses REGEDIT4 text line by line and applies each line to the tree as it goes. Run checks the
 * header, then sends key lines to KeyLine, which sets the current key, and the other lines to
 * ValueLine, which changes that key. The name readers shorten the view they are given, so the next
 * step starts where they stopped. NextLine is shared with ReadHexList, which pulls continuation
 * lines itself. Changes made before a fault stay in the tree.
 */
#include "platform/registry/RegTextReader.h"

#include "platform/registry/RegNames.h"
#include "platform/text/Gbk.h"

namespace lorvane::registry {
namespace {

// Both blanks are below 0x40 and so cannot be GBK trail bytes, which lets the trimming work on
// single bytes without cutting a character.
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
  // The digit limit also prevents overflow: 8 digits fill the 32 bits of out exactly.
  if (s.empty() || s.size() > maxDigits) return false;
  out = 0;
  for (char c : s) {
    int d = HexDigit(c);
    if (d < 0) return false;
    out = (out << 4) | static_cast<std::uint32_t>(d);
  }
  return true;
}

}  // namespace

Result<> RegTextReader::Read(std::string_view text, RegTree& tree) {
  return RegTextReader(text, tree).Run();
}

// The number is that of the last line read, so a fault in a continued hex list names the
// continuation line reached.
tl::unexpected<Failure> RegTextReader::Fault(const std::string& message) const {
  return Failed("line " + std::to_string(lineNumber_) + ": " + message);
}

Result<std::optional<std::string_view>> RegTextReader::NextLine() {
  // The end of the text is a success holding nullopt, distinct from a fault; callers test the
  // result first and the optional second.
  if (pos_ >= text_.size()) return std::nullopt;
  std::size_t end = text_.find('\n', pos_);
  ++lineNumber_;
  // Only a text cut short ends without its line end; what is left cannot be trusted.
  if (end == std::string_view::npos) return Fault("no line end (the file is truncated)");
  std::string_view line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

Result<> RegTextReader::Run() {
  auto first = NextLine();
  if (!first) return tl::unexpected(first.error());
  if (!*first) return Fault("empty file, not a REGEDIT4 file");
  // The header is compared before any trimming, so blanks around it or another case are refused.
  if (**first != "REGEDIT4") return Fault("not a REGEDIT4 file");
  for (;;) {
    auto next = NextLine();
    if (!next) return tl::unexpected(next.error());
    if (!*next) return {};
    std::string_view line = TrimRight(TrimLeft(**next));
    if (line.empty() || line.front() == ';') continue;
    if (auto r = line.front() == '[' ? KeyLine(line) : ValueLine(line); !r) return r;
  }
}

Result<> RegTextReader::KeyLine(std::string_view line) {
  // If the final ']' is really a trail byte, removing it leaves a lone lead byte in the path, and
  // the checks below refuse that.
  if (line.size() < 2 || line.back() != ']') return Fault("key line without closing bracket");
  std::string_view path = line.substr(1, line.size() - 2);
  bool remove = !path.empty() && path.front() == '-';
  if (remove) path.remove_prefix(1);
  std::size_t slash = path.find('\\');  // root names are plain ASCII
  std::string_view rootName = path.substr(0, slash);
  std::string_view subkey =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::optional<Root> root;
  for (Root r : kAllRoots)
    if (text::EqualsNoCase(RootName(r), rootName)) root = r;
  if (!root) return Fault("unknown root key");
  // An empty path would pass SplitKeyPath as the root itself, so "[HKEY_USERS\]" has to be caught
  // here.
  if (slash != std::string_view::npos && subkey.empty()) return Fault("empty key name");
  // Create splits the path by the same rules, so after this check it cannot return null.
  if (!SplitKeyPath(subkey)) return Fault("invalid key name or path too deep");
  if (remove) {
    if (subkey.empty()) return Fault("a root key cannot be deleted");
    tree_.RemoveTree(*root, subkey);
    // The removal may have erased or moved the key current_ points to. Value lines now need a new
    // key line first.
    current_ = nullptr;
    return {};
  }
  // The pointer stays good until the next key line, because value lines change only the values of
  // this key and add or remove no subkeys.
  current_ = tree_.Create(*root, subkey);
  return {};
}

Result<> RegTextReader::ValueLine(std::string_view line) {
  if (!current_) return Fault("value line without a key line before it");
  RegValue value;
  if (auto r = ReadName(line, value.name); !r) return r;
  line = TrimLeft(line);
  if (line.empty() || line.front() != '=') return Fault("expected '=' after the value name");
  line = TrimLeft(line.substr(1));
  auto remove = ReadData(line, value);
  if (!remove) return tl::unexpected(remove.error());
  if (*remove) {
    // The result is ignored: deleting a value that does not exist is no fault.
    current_->RemoveValue(value.name);
  } else {
    current_->SetValue(std::move(value));
  }
  return {};
}

Result<> RegTextReader::ReadName(std::string_view& rest, std::string& name) {
  if (!rest.empty() && rest.front() == '@') {
    rest.remove_prefix(1);
    name.clear();
    return {};
  }
  if (auto r = ReadQuoted(rest, name); !r) return r;
  // A quoted empty name is refused, which leaves "@" as the only spelling of the default value.
  if (name.empty() || !IsValidValueName(name)) return Fault("invalid value name");
  return {};
}

Result<> RegTextReader::ReadQuoted(std::string_view& rest, std::string& out) {
  if (rest.empty() || rest.front() != '"') return Fault("expected a quoted text");
  out.clear();
  for (std::size_t i = 1; i < rest.size();) {
    // Two-byte characters are copied whole, so a trail byte 0x5C is not taken for an escape. From
    // "a\"b"=1 the loop puts a"b into out and leaves =1 in rest.
    std::size_t len = GbkCharLength(rest, i);
    char c = rest[i];
    if (len == 1 && c == '"') {
      rest.remove_prefix(i + 1);
      return {};
    }
    if (len == 1 && c == '\\') {
      if (i + 1 >= rest.size() || (rest[i + 1] != '\\' && rest[i + 1] != '"'))
        return Fault("backslash that escapes neither '\\' nor '\"'");
      out += rest[i + 1];
      i += 2;
      continue;
    }
    out.append(rest.substr(i, len));
    i += len;
  }
  return Fault("quoted text without its closing quote");
}

Result<bool> RegTextReader::ReadData(std::string_view rest, RegValue& value) {
  if (rest == "-") return true;
  if (!rest.empty() && rest.front() == '"') {
    value.type = kRegSz;
    if (auto r = ReadQuoted(rest, value.data); !r) return tl::unexpected(r.error());
    if (!TrimLeft(rest).empty()) return Fault("text after the closing quote");
  } else if (rest.starts_with("dword:")) {
    std::uint32_t number = 0;
    // Nothing is trimmed after the colon: "dword:2a" gives 42, but a blank before the digits is a
    // fault.
    if (!ParseHex(rest.substr(6), 8, number)) return Fault("dword needs 1 to 8 hex digits");
    value = RegValue::MakeDword(std::move(value.name), number);
  } else if (rest.starts_with("hex")) {
    std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos) return Fault("hex data without ':'");
    std::string_view form = rest.substr(3, colon - 3);
    // Plain "hex:" keeps this type. With "hex(7):" the form is "(7)" and ParseHex overwrites the
    // type with 7; the number is hexadecimal, so "(10)" means 16.
    value.type = kRegBinary;
    if (!form.empty() && (form.size() < 3 || form.front() != '(' || form.back() != ')' ||
                          !ParseHex(form.substr(1, form.size() - 2), 8, value.type)))
      return Fault("bad hex(N) type");
    if (auto r = ReadHexList(rest.substr(colon + 1), value.data); !r)
      return tl::unexpected(r.error());
    // The string forms carry their terminating NUL in the file, not in memory.
    if (value.IsString() && !value.data.empty() && value.data.back() == '\0') value.data.pop_back();
  } else {
    return Fault("unknown value data");
  }
  if (value.data.size() > kMaxValueDataBytes) return Fault("value data too long");
  return false;
}

Result<> RegTextReader::ReadHexList(std::string_view list, std::string& bytes) {
  std::string joined(list);
  // A list ending in a backslash goes on in the next line, after that line's leading blanks.
  while (!TrimRight(joined).empty() && TrimRight(joined).back() == '\\') {
    // Drops the backslash and any blanks after it, so the next line joins directly after the
    // comma. That line is taken as data even if it starts with ';', which then fails as a bad
    // byte.
    joined.resize(TrimRight(joined).size() - 1);
    auto next = NextLine();
    if (!next) return tl::unexpected(next.error());
    if (!*next) return Fault("continued hex list at the end of the file");
    joined += TrimLeft(**next);
  }
  std::string_view items = TrimRight(TrimLeft(joined));
  bytes.clear();
  std::size_t start = 0;
  // An empty list gives empty data. A comma at the very end is accepted, since start then equals
  // the size, but "01,,02" fails on its empty item.
  while (start < items.size()) {
    std::size_t comma = items.find(',', start);
    std::string_view item = TrimRight(TrimLeft(items.substr(start, comma - start)));
    std::uint32_t b = 0;
    if (!ParseHex(item, 2, b)) return Fault("bad byte in hex list");
    // One byte over the limit is let through because ReadData may still drop a terminating NUL; it
    // checks the real limit afterwards.
    if (bytes.size() == kMaxValueDataBytes + 1) return Fault("value data too long");
    bytes += static_cast<char>(b);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return {};
}

}  // namespace lorvane::registry
