#include "setup/install/UninstallerBlock.h"

#include <string_view>

#include "common/FieldText.h"

namespace lorvane::setup {
namespace {

// A field may hold neither a terminator byte (0x07, 0x08) nor a zero, and at most
// FieldText::kMaxFieldLength bytes; settings read from a script never do, and anything past
// such a byte would shift every later field for the reader.
std::string_view FieldSafe(std::string_view text) {
  text = text.substr(0, text.find_first_of(std::string_view("\x00\x07\x08", 3)));
  return text.substr(0, FieldText::kMaxFieldLength);
}

}  // namespace

std::string UninstallerBlockText(const SetupSettings& settings,
                                 const UninstallerPictures& pictures) {
  FieldText block;
  block.fieldsPerRow = kUninstallerBlockFields;
  const auto add = [&block](std::string_view field) { block.AppendField(FieldSafe(field)); };
  const auto& texts = settings.interfaceTexts;
  add(settings.productName.View());
  add(std::to_string(pictures.pictureLength));
  add(std::to_string(pictures.pictureOffset));
  add(std::to_string(pictures.iconLength));
  add(std::to_string(pictures.iconOffset));
  for (const std::string& item : settings.uninstallerTexts) add(item);
  add(settings.registryKeyName);
  add(texts[kLanguageFlag] == "TRUE" ? "TRUE" : "FALSE");
  add(texts[5]);   // Finish button caption
  add(texts[6]);   // remove text
  add(texts[7]);   // remove-rest text
  add(texts[17]);  // uninstall hint
  for (int i = 0; i < 3; ++i) add("NULL");
  return block.CopyOut();
}

}  // namespace lorvane::setup
