#pragma once
// Parser of one dialog template text (grammar in DialogTemplate.h).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TemplateLexer.h"

namespace lorvane::ui {

class TemplateParser {
 public:
  explicit TemplateParser(std::string_view text) : lexer_(text) {}

  // Throws TemplateError on the first fault.
  DialogTemplate Parse();

 private:
  void ParseHeader(DialogTemplate& dialog);
  void ParseOptions(DialogTemplate& dialog);
  void ParseControls(DialogTemplate& dialog);
  ControlTemplate ParseControl(const TemplateToken& keyword);
  ControlTemplate ParseGenericControl(int line);
  void ParseRect(ControlTemplate& control);
  void ParseOptionalStyles(ControlTemplate& control);

  std::uint32_t ParseStyle(std::uint32_t initial);
  int ParseCoordinate();
  int ParseId();
  std::string ParseText();
  std::string ParseIconName();
  void Expect(TemplateToken::Kind kind, const char* what);
  bool Accept(TemplateToken::Kind kind);
  bool AcceptWord(std::string_view word);
  [[noreturn]] void Error(const std::string& message, int line = 0);

  TemplateLexer lexer_;
};

struct TemplateError {
  int line;
  std::string message;
};

}  // namespace lorvane::ui
