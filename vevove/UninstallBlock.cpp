/*
 * Turns the block at the tail of the program file into UninstallSettings and builds the default
 * block in the same layout. Reading extracts the block and then parses it; building joins the
 * fields, scrambles them and adds the trailer. Fields carry no names, so parser and builder must
 * keep the same order.
 */
#include "vevove/UninstallBlock.h"

#include <span>
#include <vector>

#include "common/Decimal.h"
#include "common/FieldText.h"
#include "common/Keys.h"
#include "common/Scrambler.h"
#include "common/ScriptBlock.h"
#include "platform/text/Gbk.h"

namespace lorvane::vevove {
namespace {

constexpr std::int32_t kBlockFields = 18;

std::string NextText(FieldText& text) { return std::string(text.NextField()); }
std::int32_t NextNumber(FieldText& text) { return ParseDecimal(text.NextField()); }

}  // namespace

// Each NextField call moves on by one field, so the order of these statements is the format. The
// loops take fields 6 and 7, then 8 and 9; swapping two lines would give settings each other's
// values without an error.
UninstallSettings ParseUninstallBlock(FieldText& text) {
  UninstallSettings settings;
  settings.productName = NextText(text);
  settings.pictureLength = NextNumber(text);
  settings.pictureOffset = NextNumber(text);
  settings.iconLength = NextNumber(text);
  settings.iconOffset = NextNumber(text);
  for (std::string& key : settings.registryKeys) key = NextText(text);
  for (std::string& value : settings.registryValues) value = NextText(text);
  settings.productKeyName = NextText(text);
  settings.languageFlag = NextText(text);
  settings.finishText = NextText(text);
  settings.removeText = NextText(text);
  settings.removeRestText = NextText(text);
  settings.hintText = NextText(text);
  return settings;
}

std::optional<UninstallSettings> ReadUninstallBlock(std::string_view programPath) {
  FieldText text;
  if (!ExtractScriptBlock(programPath, text)) return std::nullopt;
  return ParseUninstallBlock(text);
}

std::string BlockFailureMessage() { return text::Sys("初始化数据失败!\r\nInit data failure!"); }

std::string DefaultBlockText(std::int64_t imageSize) {
  const std::string offset = std::to_string(imageSize);
  // Five fields in each of the first three rows are the 15 that the parser reads; the last three
  // fill the block up to kBlockFields, 18.
  const std::vector<std::string> fields = {
      "vevove", "0",      offset,      "0",          offset,
      "",       "",       "",          "",           "",
      "FALSE",  "Finish", "Uninstall", "Remove all", "Click Uninstall to remove the program.",
      "NULL",   "NULL",   "NULL"};
  FieldText text;
  text.fieldsPerRow = kBlockFields;
  for (const std::string& field : fields) text.AppendField(field);
  return text.CopyOut();
}

std::string DefaultBlockTail(std::int64_t imageSize) {
  std::string block = DefaultBlockText(imageSize);
  ScrambleBuffer(std::span(reinterpret_cast<std::uint8_t*>(block.data()), block.size()),
                 kScriptKey);
  // The size is that of the block alone, and imageSize is where the block starts once it is
  // appended. The trailer itself is added after scrambling and stays plain.
  return block + ScriptTrailer(static_cast<std::int64_t>(block.size()), imageSize);
}

}  // namespace lorvane::vevove
