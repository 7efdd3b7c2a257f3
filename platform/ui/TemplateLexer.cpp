/*
 * Splits dialog template text into tokens, one at a time, with one token of look-ahead. Next and
 * Peek both draw on Scan, which skips blanks and comments and then picks a scanner by the first
 * character. Errors do not throw: they come back as Bad tokens holding the offending text or a
 * message, and the position moves on.
 */
#include "platform/ui/TemplateLexer.h"

namespace lorvane::ui {

namespace {

// Plain ASCII ranges, independent of the locale; a byte above 127 outside a string is therefore a
// Bad token.
bool IsWordStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c) { return IsWordStart(c) || IsDigit(c); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Numbers larger than any 32-bit value are refused, so no arithmetic overflows later.
constexpr std::int64_t kNumberLimit = 0xFFFFFFFFLL;

}  // namespace

// Scanning ahead has already moved pos_ and line_ on, so messages should use the token's own line.
// The reference holds only until Next takes the token.
const TemplateToken& TemplateLexer::Peek() {
  if (!peeked_) peeked_ = Scan();
  return *peeked_;
}

TemplateToken TemplateLexer::Next() {
  if (peeked_) {
    TemplateToken t = std::move(*peeked_);
    peeked_.reset();
    return t;
  }
  return Scan();
}

void TemplateLexer::SkipBlanksAndComments() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    // Comments and '#' lines are skipped up to their newline, not past it, so this branch counts
    // those lines as well.
    if (c == '\n') {
      ++line_;
      ++pos_;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++pos_;
    } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else if (c == '#') {  // preprocessor lines of resource scripts (#include ...) are skipped
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else {
      return;
    }
  }
}

TemplateToken TemplateLexer::Scan() {
  SkipBlanksAndComments();
  TemplateToken t;
  // Taken after the blanks, so it is the line on which the token itself starts.
  t.line = line_;
  if (pos_ >= text_.size()) return t;
  char c = text_[pos_];
  auto single = [&](TemplateToken::Kind kind) {
    t.kind = kind;
    t.text = std::string(1, c);
    ++pos_;
    return t;
  };
  switch (c) {
    case ',':
      return single(TemplateToken::Kind::Comma);
    case '|':
      return single(TemplateToken::Kind::Bar);
    case '{':
      return single(TemplateToken::Kind::Open);
    case '}':
      return single(TemplateToken::Kind::Close);
    case '"':
      return ScanString();
    default:
      break;
  }
  // A minus sign is always read as the start of a number; alone or before a letter it ends as a
  // Bad token.
  if (IsDigit(c) || c == '-') return ScanNumber();
  if (IsWordStart(c)) return ScanWord();
  t.kind = TemplateToken::Kind::Bad;
  t.text = std::string(1, c);
  ++pos_;
  return t;
}

TemplateToken TemplateLexer::ScanString() {
  TemplateToken t;
  t.line = line_;
  t.kind = TemplateToken::Kind::String;
  ++pos_;  // opening quote
  while (pos_ < text_.size()) {
    char c = text_[pos_++];
    if (c == '"') {
      // A doubled quote stands for one quote, as in resource scripts: "a""b" gives a"b.
      if (pos_ < text_.size() && text_[pos_] == '"') {
        t.text += '"';
        ++pos_;
        continue;
      }
      return t;
    }
    if (c == '\n') break;  // strings end on their own line
    if (c == '\\' && pos_ < text_.size()) {
      char e = text_[pos_++];
      switch (e) {
        case 'n':
          t.text += '\n';
          break;
        case 'r':
          t.text += '\r';
          break;
        case 't':
          t.text += '\t';
          break;
        case '\\':
          t.text += '\\';
          break;
        case '"':
          t.text += '"';
          break;
        default:
          // An unknown escape keeps its backslash, so \q stays two characters.
          t.text += '\\';
          t.text += e;
          break;
      }
      continue;
    }
    t.text += c;
  }
  t.kind = TemplateToken::Kind::Bad;
  t.text = "unterminated string";
  return t;
}

TemplateToken TemplateLexer::ScanNumber() {
  TemplateToken t;
  t.line = line_;
  std::size_t start = pos_;
  bool negative = text_[pos_] == '-';
  if (negative) ++pos_;
  std::int64_t value = 0;
  bool any = false, tooBig = false;
  if (pos_ + 1 < text_.size() && text_[pos_] == '0' &&
      (text_[pos_ + 1] == 'x' || text_[pos_ + 1] == 'X')) {
    pos_ += 2;
    while (pos_ < text_.size() && IsHexDigit(text_[pos_])) {
      char h = text_[pos_++];
      // Setting bit 0x20 turns upper case into lower: 'F' becomes 'f', and 5 + 10 gives 15.
      int d = IsDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10;
      value = value * 16 + d;
      tooBig = tooBig || value > kNumberLimit;
      any = true;
    }
  } else {
    while (pos_ < text_.size() && IsDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_++] - '0');
      tooBig = tooBig || value > kNumberLimit;
      any = true;
    }
  }
  if (pos_ < text_.size() && (text_[pos_] == 'L' || text_[pos_] == 'l')) ++pos_;  // 0x1L
  // A number must not run into a word. For 12ab the rest is swallowed too, so one Bad token "12ab"
  // comes out instead of a number and a stray word. The same path takes a lone '-' and a 0x
  // without digits.
  if (!any || tooBig || (pos_ < text_.size() && IsWordChar(text_[pos_]))) {
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    t.kind = TemplateToken::Kind::Bad;
    t.text = std::string(text_.substr(start, pos_ - start));
    if (tooBig) t.text = "number out of range: " + t.text;
    return t;
  }
  t.kind = TemplateToken::Kind::Number;
  // The limit applies to the size without its sign, so -4294967295 is still accepted.
  t.number = negative ? -value : value;
  t.text = std::string(text_.substr(start, pos_ - start));
  return t;
}

TemplateToken TemplateLexer::ScanWord() {
  TemplateToken t;
  t.line = line_;
  std::size_t start = pos_;
  while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
  // Keywords and style names are not told apart here; every name is a Word with its case kept.
  t.kind = TemplateToken::Kind::Word;
  t.text = std::string(text_.substr(start, pos_ - start));
  return t;
}

}  // namespace lorvane::ui
