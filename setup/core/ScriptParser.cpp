/*
 * Reads the script as one flat run of fields, with no row marks: position alone decides what a
 * field means. Each row reader takes its fields in script order and then skips the unused rest of
 * its 18, so the next reader starts on a row boundary. All readers share one ScriptReader and so
 * one read position. A field added or dropped without changing the matching skip would shift
 * everything after it.
 */
#include "setup/core/ScriptParser.h"

#include <string>
#include <string_view>

#include "common/Decimal.h"

namespace lorvane::setup {
namespace {

constexpr int kFieldsPerRow = 18;
constexpr int kAgreementPage = 1;  // page 2
constexpr int kAgreementSlot = 2;

// Field-by-field reader of one script.
class ScriptReader {
 public:
  // Keeps a reference only, so the FieldText must outlive the reader, and reading moves its
  // position.
  explicit ScriptReader(FieldText& script) : script_(script) {}

  std::string_view Text() { return script_.NextField(); }
  std::int32_t Number() { return ParseDecimal(script_.NextField()); }
  // The match is exact: "true", "1" and an empty field all give false.
  bool Flag() { return script_.NextField() == "TRUE"; }
  void Skip(int count) {
    for (int i = 0; i < count; ++i) script_.NextField();
  }

 private:
  FieldText& script_;
};

void ReadPages(ScriptReader& in, SetupSettings& s) {
  for (int page = 0; page < 5; ++page) {
    auto& slots = s.pages[page].slots;
    for (int slot = 0; slot < 8; ++slot) {
      // The agreement goes to a std::string because it may be longer than a 256-byte slot; page
      // 2's own slot 2 stays empty.
      if (page == kAgreementPage && slot == kAgreementSlot) {
        s.agreementText = in.Text();
      } else {
        slots[slot] = in.Text();
      }
    }
    // 8 slots read and 10 fields skipped make up the 18 of a page row.
    in.Skip(kFieldsPerRow - 8);
  }
}

void ReadProduct(ScriptReader& in, SetupSettings& s) {
  s.productName = in.Text();
  s.readmeFile = in.Text();
  s.runFile = in.Text();
  s.sidePictureLength = in.Number();
  s.sidePictureOffset = in.Number();
  s.iconLength = in.Number();
  s.iconOffset = in.Number();
  for (FileTypeSetting& type : s.fileTypes) {
    // The script gives the program before the extension, the reverse of the struct's order.
    type.program = in.Text();
    type.extension = in.Text();
  }
  // 7 single fields and 2 for each of the two file types make 11, leaving 7 to skip.
  in.Skip(kFieldsPerRow - 11);
}

void ReadAppearance(ScriptReader& in, SetupSettings& s) {
  s.showBackground = in.Flag();
  s.backgroundPictureLength = in.Number();
  s.backgroundPictureOffset = in.Number();
  s.backgroundCaption = in.Text();
  s.backgroundColor = in.Number();
  s.backgroundHasCaption = in.Flag();
  s.backgroundText = in.Text();
  s.backgroundFont = in.Text();
  s.backgroundTextColor = in.Number();
  s.splashPictureLength = in.Number();
  s.splashPictureOffset = in.Number();
  s.preparingCaption = in.Text();
  s.preparingText = in.Text();
  s.splashDuration = in.Number();
  s.preparingFont = in.Text();
  // 15 fields are read above, leaving 3.
  in.Skip(kFieldsPerRow - 15);
}

void ReadSystem(ScriptReader& in, SetupSettings& s) {
  for (std::string& text : s.uninstallerTexts) text = in.Text();
  s.registryKeyName = in.Text();
  s.companyName = in.Text();
  s.fileMenuText = in.Text();
  s.fileMenuProgram = in.Text();
  s.folderMenuText = in.Text();
  s.folderMenuProgram = in.Text();
  // 4 uninstaller texts and 6 single fields make 10, leaving 8.
  in.Skip(kFieldsPerRow - 10);
}

// An unknown or empty word counts as the install folder.
std::int32_t FolderKind(std::string_view word) {
  if (word == "WINDOWS_FOLDER") return kWindowsFolderKind;
  if (word == "SYSTEM_FOLDER") return kSystemFolderKind;
  return kInstallFolderKind;
}

// An unknown or empty word means overwrite, so a misspelt policy replaces existing files without
// asking.
std::int32_t CopyPolicy(std::string_view word) {
  if (word == "NOTEXIST_COPY") return kKeepExistingCopy;
  if (word == "ASK_COPY") return kAskCopy;
  return kOverwriteCopy;
}

// The rest of one file row, after its name.
void ReadFileRow(ScriptReader& in, FileEntry& e) {
  e.folderKind = FolderKind(in.Text());
  e.subfolder = in.Text();
  e.shortcutFlags = in.Number();
  e.copyPolicy = CopyPolicy(in.Text());
  e.storedLength = in.Number();
  e.packageOffset = in.Number();
  e.compressed = in.Flag();
  e.shortcutDescription = in.Text();
  e.shortcutGroupFolder = in.Text();
  e.shortcutName = in.Text();
  e.logForUninstall = in.Flag();
  e.quickLaunch = in.Flag();
  e.fileTimes = in.Text();
  // The 14 include the name, which ReadFiles has already taken; 13 fields are read here.
  in.Skip(kFieldsPerRow - 14);
}

void ReadFiles(ScriptReader& in, SetupSettings& s) {
  // An exhausted script also yields an empty name, so the loop ends without an end mark.
  for (std::string_view name = in.Text(); !name.empty(); name = in.Text()) {
    FileEntry entry;
    // Copied into the entry before further fields are read, so the view is not needed after that.
    entry.name = name;
    ReadFileRow(in, entry);
    s.fileList.Append(entry);
  }
}

}  // namespace

void ParseScript(FieldText& script, SetupSettings& settings) {
  ScriptReader in(script);
  ReadPages(in, settings);
  ReadProduct(in, settings);
  ReadAppearance(in, settings);
  ReadSystem(in, settings);
  // 18 texts fill the whole row, so nothing is skipped. With nine rows of 18 read by now, the
  // first file name is field 163.
  for (std::string& text : settings.interfaceTexts) text = in.Text();
  ReadFiles(in, settings);
}

}  // namespace lorvane::setup
