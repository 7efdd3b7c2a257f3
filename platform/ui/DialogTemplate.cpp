#include "platform/ui/DialogTemplate.h"

#include "platform/res/Resources.h"
#include "platform/ui/TemplateParser.h"

namespace lorvane::ui {

TemplateParseResult ParseDialogTemplate(std::string_view text) {
  TemplateParseResult result;
  try {
    result.dialog = TemplateParser(text).Parse();
  } catch (const TemplateError& e) {
    result.error = "line " + std::to_string(e.line) + ": " + e.message;
  }
  return result;
}

TemplateParseResult LoadDialogTemplate(std::uint32_t id) {
  auto bytes = res::LoadResourceBytes(id, "DIALOG");
  if (bytes.empty()) return {std::nullopt, "dialog template " + std::to_string(id) + " is missing"};
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  TemplateParseResult result = ParseDialogTemplate(text);
  if (!result.dialog) result.error = "dialog template " + std::to_string(id) + ": " + result.error;
  return result;
}

}  // namespace lorvane::ui
