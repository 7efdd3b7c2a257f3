#pragma once
// Tokens of the dialog template text: words, numbers, strings and the punctuation , | { }.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::ui {

struct TemplateToken {
  enum class Kind { End, Word, Number, String, Comma, Bar, Open, Close, Bad };
  Kind kind = Kind::End;
  std::string text;  // word, string contents (UTF-8) or the bad input
  std::int64_t number = 0;
  int line = 1;
};

class TemplateLexer {
 public:
  explicit TemplateLexer(std::string_view text) : text_(text) {}

  const TemplateToken& Peek();
  TemplateToken Next();

 private:
  TemplateToken Scan();
  void SkipBlanksAndComments();
  TemplateToken ScanString();
  TemplateToken ScanNumber();
  TemplateToken ScanWord();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::optional<TemplateToken> peeked_;
};

}  // namespace lorvane::ui
