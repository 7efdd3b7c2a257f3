/*
 * Turns the settings and file entries into one run of script fields. WriteScript owns the
 * FieldText and hands it to one helper per kind of row; the helper collects its values in a Row,
 * and WriteTo pads that row and appends it. A value carries no name in the output, only its place,
 * so the order of the calls in WriteScript and of the chained calls inside a helper is the format
 * itself.
 */
#include "tools/mkpackage/ScriptWriter.h"

#include <cassert>
#include <string_view>
#include <vector>

#include "common/FieldText.h"
#include "tools/mkpackage/ScriptWords.h"

namespace lorvane::mkpackage {

namespace {

using setup::FileEntry;
using setup::SetupSettings;

// Together these pick the one slot, page 1 slot 2 counted from 0, whose text comes from
// agreementText instead of the page's own slots.
constexpr std::size_t kAgreementPage = 1;
constexpr std::size_t kAgreementSlot = 2;

// One row of fields; Write pads it with empty fields to a whole row.
class Row {
 public:
  Row& Text(std::string_view text) {
    fields_.emplace_back(text);
    return *this;
  }
  Row& Number(std::int32_t number) { return Text(std::to_string(number)); }
  Row& Flag(bool flag) { return Text(flag ? "TRUE" : "FALSE"); }

  void WriteTo(FieldText& out) {
    // Checked before the resize, which would cut a longer row to 18 fields as readily as it fills
    // a shorter one.
    assert(fields_.size() <= static_cast<std::size_t>(kScriptFieldsPerRow));
    fields_.resize(kScriptFieldsPerRow);
    for (const std::string& field : fields_) out.AppendField(field);
  }

 private:
  std::vector<std::string> fields_;
};

// A page gives eight texts, so its row ends with ten empty fields.
void WritePages(const SetupSettings& s, FieldText& out) {
  for (std::size_t p = 0; p < s.pages.size(); ++p) {
    Row row;
    for (std::size_t slot = 0; slot < 8; ++slot) {
      const bool agreement = p == kAgreementPage && slot == kAgreementSlot;
      row.Text(agreement ? std::string_view(s.agreementText) : s.pages[p].slots[slot].View());
    }
    row.WriteTo(out);
  }
}

void WriteProduct(const SetupSettings& s, FieldText& out) {
  Row row;
  row.Text(s.productName.View()).Text(s.readmeFile.View()).Text(s.runFile.View());
  row.Number(s.sidePictureLength).Number(s.sidePictureOffset);
  row.Number(s.iconLength).Number(s.iconOffset);
  // Seven fields precede the file types, and each type takes two more, the program before the
  // extension.
  for (const auto& type : s.fileTypes) row.Text(type.program.View()).Text(type.extension.View());
  row.WriteTo(out);
}

void WriteAppearance(const SetupSettings& s, FieldText& out) {
  Row row;
  row.Flag(s.showBackground).Number(s.backgroundPictureLength).Number(s.backgroundPictureOffset);
  row.Text(s.backgroundCaption.View()).Number(s.backgroundColor).Flag(s.backgroundHasCaption);
  row.Text(s.backgroundText).Text(s.backgroundFont).Number(s.backgroundTextColor);
  row.Number(s.splashPictureLength).Number(s.splashPictureOffset);
  row.Text(s.preparingCaption.View()).Text(s.preparingText.View()).Number(s.splashDuration);
  row.Text(s.preparingFont);
  row.WriteTo(out);
}

void WriteSystem(const SetupSettings& s, FieldText& out) {
  Row row;
  for (const std::string& text : s.uninstallerTexts) row.Text(text);
  row.Text(s.registryKeyName).Text(s.companyName);
  row.Text(s.fileMenuText).Text(s.fileMenuProgram);
  row.Text(s.folderMenuText).Text(s.folderMenuProgram);
  row.WriteTo(out);
}

void WriteInterface(const SetupSettings& s, FieldText& out) {
  Row row;
  for (const std::string& text : s.interfaceTexts) row.Text(text);
  row.WriteTo(out);
}

// Fills 14 of the 18 fields; WriteTo adds four empty ones, so the next file's name again starts a
// row.
void WriteFile(const FileEntry& e, FieldText& out) {
  Row row;
  row.Text(e.name.View()).Text(WordOf(kFolderKindWords, e.folderKind)).Text(e.subfolder.View());
  row.Number(e.shortcutFlags).Text(WordOf(kCopyPolicyWords, e.copyPolicy));
  row.Number(e.storedLength).Number(e.packageOffset).Flag(e.compressed);
  row.Text(e.shortcutDescription.View()).Text(e.shortcutGroupFolder.View());
  row.Text(e.shortcutName.View()).Flag(e.logForUninstall).Flag(e.quickLaunch);
  row.Text(e.fileTimes.View());
  row.WriteTo(out);
}

}  // namespace

std::string WriteScript(const SetupSettings& settings, std::span<const FileEntry> files) {
  FieldText out;
  // Must equal the width Row pads to, and is set before the first field is appended.
  out.fieldsPerRow = kScriptFieldsPerRow;
  WritePages(settings, out);
  WriteProduct(settings, out);
  WriteAppearance(settings, out);
  WriteSystem(settings, out);
  WriteInterface(settings, out);
  for (const FileEntry& entry : files) WriteFile(entry, out);
  return out.CopyOut();
}

}  // namespace lorvane::mkpackage
