/*
 * Fetches a dialog template from the program's resources and hands its text to the parser;
 * failures are returned as results.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/res/Resources.h"
#include "platform/ui/TemplateParser.h"

namespace lorvane::ui {

Result<DialogTemplate> ParseDialogTemplate(std::string_view text) {
  return TemplateParser(text).Parse();
}

Result<DialogTemplate> LoadDialogTemplate(std::uint32_t id) {
  const std::string name = "dialog template " + std::to_string(id);
  auto bytes = res::LoadResourceBytes(id, "DIALOG");
  if (bytes.empty()) return Failed(name + " is missing");
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ParseDialogTemplate(text).map_error([&](Failure fault) {
    fault.reason = name + ": " + fault.reason;
    return fault;
  });
}

}  // namespace lorvane::ui
