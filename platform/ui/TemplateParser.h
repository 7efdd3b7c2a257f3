#pragma once
// Parser of one dialog template text (grammar in DialogTemplate.h).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TemplateLexer.h"

namespace lorvane::ui {

class TemplateParser {
 public:
  explicit TemplateParser(std::string_view text) : lexer_(text) {}

  // The dialog, or the first fault as "line N: what is wrong".
  Result<DialogTemplate> Parse();

 private:
  // Each step reads its part into the given fields and stops at the first fault.
  Result<> ParseHeader(DialogTemplate& dialog);
  Result<> ParseOptions(DialogTemplate& dialog);
  Result<> ParseFont(DialogTemplate& dialog);
  Result<> ParseControls(DialogTemplate& dialog);
  Result<> ParseControl(const TemplateToken& keyword, ControlTemplate& control);
  Result<> ParseIconControl(ControlTemplate& control);
  Result<> ParseGenericControl(ControlTemplate& control);
  Result<> ParseRect(ControlTemplate& control);
  Result<> ParseOptionalStyles(ControlTemplate& control);

  Result<> ParseStyle(std::uint32_t initial, std::uint32_t& style);
  // Coordinates separated by commas.
  Result<> ParseCoordinates(std::initializer_list<int*> values);
  Result<> ParseCoordinate(int& value);
  Result<> ParseId(int& id);
  Result<> ParseText(std::string& text);
  Result<> ParseIconName(std::string& name);
  Result<> Expect(TemplateToken::Kind kind, const char* what);
  bool Accept(TemplateToken::Kind kind);
  bool AcceptWord(std::string_view word);
  // A fault at `line`, or at the next token's line when it is 0.
  tl::unexpected<Failure> Fault(const std::string& message, int line = 0);

  TemplateLexer lexer_;
};

}  // namespace lorvane::ui
