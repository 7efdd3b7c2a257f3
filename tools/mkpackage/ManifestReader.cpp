/*
 * Builds a BuildPlan from a TOML manifest. ReadManifest parses the document, then hands the root
 * table to one reader per section; these store texts, numbers and flags in the plan's settings,
 * and picture and file sources in the plan itself. Missing sections and keys leave the defaults in
 * place. Each table rejects unknown keys after its reader has taken the ones it knows, and the
 * limits on the settings are checked last, once all values are in.
 */
#include "tools/mkpackage/ManifestReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/mkpackage/FieldTextRules.h"
#include "tools/mkpackage/FileEntryReader.h"
#include "tools/mkpackage/InterfaceTextNames.h"
#include "tools/mkpackage/ManifestError.h"
#include "tools/mkpackage/ManifestTable.h"
#include "tools/mkpackage/SettingLimits.h"
#include "tools/mkpackage/SourceFile.h"

namespace lorvane::mkpackage {

namespace {

using setup::SetupSettings;

// Position of "agreement" in kPageNames, and the slot of that page which the manifest sets by
// agreementText or agreementFile instead.
constexpr std::size_t kAgreementPage = 1;
constexpr std::size_t kAgreementSlot = 2;

template <std::size_t N>
void SetText(ManifestTable& table, std::string_view key, FixedText<N>& slot) {
  // The slot's own capacity is the limit, so a longer text throws and is not cut. A missing key
  // changes nothing.
  if (auto text = table.Text(key, FixedText<N>::kCapacity)) slot = *text;
}

void SetText(ManifestTable& table, std::string_view key, std::string& field) {
  if (auto text = table.Text(key, kUnboundedField)) field = *text;
}

void SetNumber(ManifestTable& table, std::string_view key, std::int32_t& field) {
  if (auto number = table.Number(key)) field = *number;
}

void SetFlag(ManifestTable& table, std::string_view key, bool& field) {
  if (auto flag = table.Flag(key)) field = *flag;
}

// The agreement is shown in a multi-line edit box, which breaks lines at CR LF only.
std::string WithCrLf(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is added only where none precedes the LF, so "a\nb\r\nc" becomes "a\r\nb\r\nc" and text
    // that already has CR LF stays the same.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

std::string ReadAgreementFile(const PayloadSource& source) {
  // Anything beyond a few times the field's size cannot fit; refuse it before reading.
  std::error_code error;
  // The bound is 4 * 4099 = 16396 bytes of UTF-8. It is only a coarse filter; ToFieldText later
  // applies the exact limit to the GBK bytes.
  if (std::filesystem::file_size(source.path, error) > 4 * kUnboundedField || error)
    throw ManifestError(source.field, "text is longer than the field can hold");
  std::ifstream in(source.path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string utf8 = text.str();
  // Drops a UTF-8 byte order mark, which would otherwise count as the first character of the
  // agreement.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.erase(0, 3);
  return utf8;
}

void ReadAgreement(ManifestTable& page, const std::filesystem::path& base, SetupSettings& s) {
  // Read as plain UTF-8 without a length check, because WithCrLf may still add bytes; the field's
  // limit is applied to the final text below.
  const auto text = page.HostText("agreementText");
  const auto file = TakeSourceFile(page, "agreementFile", base);
  if (text && file)
    throw ManifestError(page.FieldName("agreementFile"), "give agreementText or agreementFile");
  // With neither key given, the agreement keeps its default.
  if (!text && !file) return;
  const std::string field = text ? page.FieldName("agreementText") : file->field;
  // The line ends are completed before the conversion, so the added CR bytes count towards the
  // capacity. A fault names whichever key supplied the text.
  s.agreementText =
      ToFieldText(WithCrLf(text ? *text : ReadAgreementFile(*file)), kUnboundedField, field);
}

void ReadPages(ManifestTable& root, const std::filesystem::path& base, SetupSettings& s) {
  auto pages = root.Table("pages");
  if (!pages) return;
  for (std::size_t p = 0; p < kPageNames.size(); ++p) {
    auto page = pages->Table(kPageNames[p]);
    if (!page) continue;
    for (std::size_t slot = 0; slot < 8; ++slot) {
      // The key is skipped without being taken, so "slot2" on this page is rejected below as
      // unknown.
      if (p == kAgreementPage && slot == kAgreementSlot) continue;  // agreementText
      SetText(*page, "slot" + std::to_string(slot), s.pages[p].slots[slot]);
    }
    if (p == kAgreementPage) ReadAgreement(*page, base, s);
    page->RejectUnknownKeys();
  }
  // Catches misspelt page names; the keys inside a page are checked by that page's own table.
  pages->RejectUnknownKeys();
}

void ReadFileTypes(ManifestTable& product, SetupSettings& s) {
  const toml::array* types = product.Array("fileTypes");
  if (!types) return;
  const std::string field = product.FieldName("fileTypes");
  // The array's items index the fixed list in the settings, so the count is checked before the
  // loop. With fewer items, the remaining places keep their defaults.
  if (types->size() > s.fileTypes.size()) throw ManifestError(field, "at most 2 file types");
  for (std::size_t i = 0; i < types->size(); ++i) {
    const std::string item = field + "[" + std::to_string(i) + "]";
    const toml::node& node = *types->get(i);
    if (!node.is_table()) throw ManifestError(item, "expected a table");
    // Each item gets its own table and path, so a fault is named like
    // "product.fileTypes[1].extension".
    ManifestTable type(*node.as_table(), item);
    SetText(type, "extension", s.fileTypes[i].extension);
    SetText(type, "program", s.fileTypes[i].program);
    type.RejectUnknownKeys();
  }
}

void ReadProduct(ManifestTable& root, const std::filesystem::path& base, BuildPlan& plan) {
  auto product = root.Table("product");
  if (!product) return;
  SetupSettings& s = plan.settings;
  SetText(*product, "productName", s.productName);
  SetText(*product, "readmeFile", s.readmeFile);
  SetText(*product, "runFile", s.runFile);
  // Only the source is recorded in the plan here; the picture's length and offset in the settings
  // are not touched.
  plan.sidePicture = TakeSourceFile(*product, "sidePicture", base);
  plan.icon = TakeSourceFile(*product, "icon", base);
  ReadFileTypes(*product, s);
  product->RejectUnknownKeys();
}

void ReadAppearance(ManifestTable& root, const std::filesystem::path& base, BuildPlan& plan) {
  auto look = root.Table("appearance");
  if (!look) return;
  SetupSettings& s = plan.settings;
  SetFlag(*look, "showBackground", s.showBackground);
  plan.backgroundPicture = TakeSourceFile(*look, "backgroundPicture", base);
  SetText(*look, "backgroundCaption", s.backgroundCaption);
  SetNumber(*look, "backgroundColor", s.backgroundColor);
  SetFlag(*look, "backgroundHasCaption", s.backgroundHasCaption);
  SetText(*look, "backgroundText", s.backgroundText);
  SetText(*look, "backgroundFont", s.backgroundFont);
  SetNumber(*look, "backgroundTextColor", s.backgroundTextColor);
  plan.splashPicture = TakeSourceFile(*look, "splashPicture", base);
  SetText(*look, "preparingCaption", s.preparingCaption);
  SetText(*look, "preparingText", s.preparingText);
  SetNumber(*look, "splashDuration", s.splashDuration);
  SetText(*look, "preparingFont", s.preparingFont);
  look->RejectUnknownKeys();
}

void ReadSystem(ManifestTable& root, SetupSettings& s) {
  auto system = root.Table("system");
  if (!system) return;
  if (const toml::array* texts = system->Array("uninstallerTexts")) {
    const std::string field = system->FieldName("uninstallerTexts");
    // As with the file types, the count is checked first because the index runs into a fixed list.
    if (texts->size() > s.uninstallerTexts.size()) throw ManifestError(field, "at most 4 texts");
    for (std::size_t i = 0; i < texts->size(); ++i) {
      s.uninstallerTexts[i] =
          TextOf(*texts->get(i), kUnboundedField, field + "[" + std::to_string(i) + "]");
    }
  }
  SetText(*system, "registryKeyName", s.registryKeyName);
  SetText(*system, "companyName", s.companyName);
  SetText(*system, "fileMenuText", s.fileMenuText);
  SetText(*system, "fileMenuProgram", s.fileMenuProgram);
  SetText(*system, "folderMenuText", s.folderMenuText);
  SetText(*system, "folderMenuProgram", s.folderMenuProgram);
  system->RejectUnknownKeys();
}

// An interface text by its name or by its index ("0" to "17"), not both.
std::optional<std::string> InterfaceText(ManifestTable& texts, std::size_t index) {
  const std::string byIndex = std::to_string(index);
  const std::string_view name = kInterfaceTextNames[index];
  // Index 8 has an empty name, so it is looked up by number only. For the others both keys are
  // taken before the clash test, which marks both as known.
  const toml::node* named = name.empty() ? nullptr : texts.Take(name);
  const toml::node* numbered = texts.Take(byIndex);
  if (named && numbered)
    throw ManifestError(texts.FieldName(byIndex), "given by name and by index");
  const toml::node* node = named ? named : numbered;
  if (!node) return std::nullopt;
  const std::string field = texts.FieldName(named ? name : std::string_view(byIndex));
  // The first text, languageFlag, may also be a TOML boolean, stored as the word TRUE or FALSE. A
  // string is accepted there too and passes through as it is.
  if (index == 0 && node->is_boolean()) return node->as_boolean()->get() ? "TRUE" : "FALSE";
  return TextOf(*node, kUnboundedField, field);
}

void ReadInterface(ManifestTable& root, SetupSettings& s) {
  auto texts = root.Table("interface");
  if (!texts) return;
  for (std::size_t i = 0; i < s.interfaceTexts.size(); ++i) {
    if (auto text = InterfaceText(*texts, i)) s.interfaceTexts[i] = *text;
  }
  texts->RejectUnknownKeys();
}

void ReadFiles(ManifestTable& root, const std::filesystem::path& base, BuildPlan& plan) {
  const toml::array* files = root.Array("files");
  if (!files) return;
  for (std::size_t i = 0; i < files->size(); ++i) {
    const std::string field = "files[" + std::to_string(i) + "]";
    const toml::node& node = *files->get(i);
    if (!node.is_table()) throw ManifestError(field, "expected a table");
    ManifestTable file(*node.as_table(), field);
    // Files are added in manifest order. ReadFileEntry rejects unknown keys of its table itself,
    // so no check is needed here.
    plan.files.push_back(ReadFileEntry(file, base));
  }
}

toml::table ParseToml(const std::filesystem::path& manifestPath) {
  std::ifstream in(manifestPath, std::ios::binary);
  // With an empty field name, ManifestError gives the message without a prefix.
  if (!in) throw ManifestError("", std::string("cannot read: ") + std::strerror(errno));
  try {
    return toml::parse(in, manifestPath.string());
  } catch (const toml::parse_error& error) {
    const auto& where = error.source().begin;
    // A syntax error has no field yet, so its line and column take the place of the field name.
    throw ManifestError(
        "line " + std::to_string(where.line) + ", column " + std::to_string(where.column),
        std::string(error.description()));
  }
}

}  // namespace

BuildPlan ReadManifest(const std::filesystem::path& manifestPath) {
  // The document must live until the last reader is done, because ManifestTable keeps a pointer to
  // its table and does not copy it.
  const toml::table document = ParseToml(manifestPath);
  const std::filesystem::path base = manifestPath.parent_path();
  ManifestTable root(document, "");
  BuildPlan plan;
  ReadPages(root, base, plan.settings);
  ReadProduct(root, base, plan);
  ReadAppearance(root, base, plan);
  ReadSystem(root, plan.settings);
  ReadInterface(root, plan.settings);
  ReadFiles(root, base, plan);
  // Runs after all sections have been taken; moved earlier, it would refuse the sections not yet
  // read.
  root.RejectUnknownKeys();
  const auto faults = CheckSettingLimits(plan.settings);
  // Only the first fault is reported, even if several limits are broken.
  if (!faults.empty()) throw ManifestError(faults.front().field, faults.front().what);
  return plan;
}

}  // namespace lorvane::mkpackage
