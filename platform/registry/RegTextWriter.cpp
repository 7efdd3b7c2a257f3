#include "platform/registry/RegTextWriter.h"

#include "platform/registry/RegNames.h"

namespace lorvane::registry {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kWrapColumn = 77;  // a continued hex line stays within 80 columns
constexpr char kHexDigits[] = "0123456789abcdef";

// Escapes the two special characters, working on GBK characters so that a trail byte 0x5C
// is never doubled.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = GbkCharLength(s, i);
    if (len == 1 && (s[i] == '\\' || s[i] == '"')) out += '\\';
    out.append(s.substr(i, len));
    i += len;
  }
  return out + '"';
}

// Text that can stand between quotes and be read back unchanged.
bool IsQuotable(std::string_view s) {
  return IsWellFormedGbk(s) &&
         s.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

std::string HexNumber(std::uint32_t n, int minDigits) {
  std::string digits;
  do {
    digits.insert(digits.begin(), kHexDigits[n & 0xF]);
    n >>= 4;
  } while (n != 0);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return digits;
}

// Appends "hex:01,02" or "hex(N):..." to line, continuing long lists on further lines.
void AppendHexList(std::string& line, std::uint32_t type, std::string_view bytes) {
  line += type == kRegBinary ? std::string("hex:") : "hex(" + HexNumber(type, 1) + "):";
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    line += kHexDigits[b >> 4];
    line += kHexDigits[b & 0xF];
    if (i + 1 == bytes.size()) break;
    line += ',';
    if (line.size() - lineStart >= kWrapColumn) {
      line += '\\';
      line += kLineEnd;
      lineStart = line.size();
      line += "  ";
    }
  }
}

// Appends the data part of a value line to line, which holds its name part.
void AppendData(std::string& line, const RegValue& v) {
  if (v.type == kRegSz && IsQuotable(v.data)) {
    line += Quote(v.data);
  } else if (auto number = v.Dword()) {
    line += "dword:" + HexNumber(*number, 8);
  } else if (v.IsString()) {
    AppendHexList(line, v.type, v.data + '\0');  // string forms carry their terminator
  } else {
    AppendHexList(line, v.type, v.data);
  }
}

void AppendBlock(std::string& out, const RegKey& key, const std::string& fullPath) {
  out += '[' + fullPath + ']';
  out += kLineEnd;
  for (const auto& v : key.Values()) {
    out += FormatValueLine(v);
    out += kLineEnd;
  }
  out += kLineEnd;
}

void AppendTree(std::string& out, const RegKey& key, const std::string& fullPath,
                bool blockForThisKey) {
  if (blockForThisKey) AppendBlock(out, key, fullPath);
  for (const auto& sub : key.Subkeys()) AppendTree(out, sub, fullPath + '\\' + sub.Name(), true);
}

std::string Header() {
  return std::string("REGEDIT4") + std::string(kLineEnd) + std::string(kLineEnd);
}

}  // namespace

std::string FormatValueLine(const RegValue& value) {
  std::string line = value.name.empty() ? std::string("@") : Quote(value.name);
  line += '=';
  AppendData(line, value);
  return line;
}

std::string WriteRegText(const RegTree& tree) {
  std::string out = Header();
  for (Root root : kAllRoots) {
    const RegKey& key = tree.RootKey(root);
    AppendTree(out, key, std::string(RootName(root)), !key.Values().empty());
  }
  return out;
}

std::string WriteRegSubtree(const RegKey& key, std::string_view fullPath) {
  std::string out = Header();
  AppendTree(out, key, std::string(fullPath), true);
  return out;
}

}  // namespace lorvane::registry
