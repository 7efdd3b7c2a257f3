/*
 * Compares a script's fields, by position, with a list of the fields expected there. SplitFields
 * cuts the text at its terminators, FixedRows describes the rows that come first, and FileRow
 * describes the row of one file. CheckScriptLayout walks the fields with a single index, through
 * the fixed rows and then through file rows until a row's name is empty. Faults are gathered as
 * messages, so one bad field does not hide the next.
 */
#include "tools/mkpackage/ScriptLayout.h"

#include <cstddef>

#include "common/FieldText.h"
#include "setup/core/SetupSettings.h"
#include "tools/mkpackage/InterfaceTextNames.h"
#include "tools/mkpackage/ScriptWriter.h"

namespace lorvane::mkpackage {

namespace {

// A field as the parse reads it; capacity 0 = no slot of its own (only the field limit).
struct FieldSpec {
  std::string name;
  std::size_t capacity = 0;
};

// Takes the limit from the slot's own type, so changing a capacity in the settings or the file
// entry changes this check with it.
template <typename Slot>
constexpr std::size_t Cap() {
  return Slot::kCapacity;
}

// Fills the current row up to kScriptFieldsPerRow. It goes by the total number of specs, so the
// list must have started on a row boundary; a row that is already full gets nothing.
void AddRowPadding(std::vector<FieldSpec>& specs, const std::string& row) {
  while (specs.size() % kScriptFieldsPerRow != 0) specs.push_back({row + " (unused)", 0});
}

// The order is what ties a spec to its field: adding, removing or moving an entry here shifts the
// name and limit of those after it, so it has to stay in step with the order in which the script
// is written and parsed.
std::vector<FieldSpec> FixedRows() {
  using setup::SetupSettings;
  std::vector<FieldSpec> f;
  for (std::size_t p = 0; p < 5; ++p) {
    for (std::size_t slot = 0; slot < 8; ++slot) {
      // The agreement text takes this one page slot and is bound only by the general field limit,
      // not by the 255 bytes of its neighbours.
      if (p == 1 && slot == 2) {
        f.push_back({"agreementText", 0});
      } else {
        f.push_back({"pages[" + std::to_string(p) + "][" + std::to_string(slot) + "]", 255});
      }
    }
    AddRowPadding(f, "page row " + std::to_string(p + 1));
  }
  const std::size_t kPath = Cap<decltype(SetupSettings::productName)>();
  const std::size_t kExtension = Cap<decltype(setup::FileTypeSetting::extension)>();
  const std::size_t kProgram = Cap<decltype(setup::FileTypeSetting::program)>();
  // Entries given without a capacity, such as the picture lengths and offsets, get 0 and so fall
  // under the general field limit.
  f.insert(f.end(), {{"productName", kPath},
                     {"readmeFile", kPath},
                     {"runFile", kPath},
                     {"sidePictureLength"},
                     {"sidePictureOffset"},
                     {"iconLength"},
                     {"iconOffset"},
                     {"fileTypes[0].program", kProgram},
                     {"fileTypes[0].extension", kExtension},
                     {"fileTypes[1].program", kProgram},
                     {"fileTypes[1].extension", kExtension}});
  AddRowPadding(f, "product row");
  f.insert(f.end(), {{"showBackground"},
                     {"backgroundPictureLength"},
                     {"backgroundPictureOffset"},
                     {"backgroundCaption", Cap<decltype(SetupSettings::backgroundCaption)>()},
                     {"backgroundColor"},
                     {"backgroundHasCaption"},
                     {"backgroundText"},
                     {"backgroundFont"},
                     {"backgroundTextColor"},
                     {"splashPictureLength"},
                     {"splashPictureOffset"},
                     {"preparingCaption", Cap<decltype(SetupSettings::preparingCaption)>()},
                     {"preparingText", Cap<decltype(SetupSettings::preparingText)>()},
                     {"splashDuration"},
                     {"preparingFont"}});
  AddRowPadding(f, "appearance row");
  for (int i = 0; i < 4; ++i) f.push_back({"uninstallerTexts[" + std::to_string(i) + "]"});
  for (const char* name : {"registryKeyName", "companyName", "fileMenuText", "fileMenuProgram",
                           "folderMenuText", "folderMenuProgram"})
    f.push_back({name});
  AddRowPadding(f, "system row");
  // No padding is added after these, so the first file row is expected directly behind the last
  // interface text.
  for (std::size_t i = 0; i < kInterfaceTextNames.size(); ++i)
    f.push_back({"interfaceTexts[" + std::to_string(i) + "]"});
  return f;
}

// The index appears only in the names used for messages; the shape of the row is the same for each
// file.
std::vector<FieldSpec> FileRow(std::size_t index) {
  using setup::FileEntry;
  const std::string e = "fileList[" + std::to_string(index) + "].";
  std::vector<FieldSpec> f{
      {e + "name", Cap<decltype(FileEntry::name)>()},
      {e + "folderKind"},
      {e + "subfolder", Cap<decltype(FileEntry::subfolder)>()},
      {e + "shortcutFlags"},
      {e + "copyPolicy"},
      {e + "storedLength"},
      {e + "packageOffset"},
      {e + "compressed"},
      {e + "shortcutDescription", Cap<decltype(FileEntry::shortcutDescription)>()},
      {e + "shortcutGroupFolder", Cap<decltype(FileEntry::shortcutGroupFolder)>()},
      {e + "shortcutName", Cap<decltype(FileEntry::shortcutName)>()},
      {e + "logForUninstall"},
      {e + "quickLaunch"},
      {e + "fileTimes", Cap<decltype(FileEntry::fileTimes)>()}};
  // Drops the final dot, so that padding in row 3 is named "fileList[3] (unused)".
  AddRowPadding(f, e.substr(0, e.size() - 1));
  return f;
}

// The fields of the text as the parse finds them, at their full length.
std::vector<std::string_view> SplitFields(std::string_view script, std::size_t& tail) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = script.find_first_of(std::string_view("\x07\x08", 2), start);
    if (end == std::string_view::npos) break;
    // The pieces are views into the script and stay valid only as long as its text does.
    fields.push_back(script.substr(start, end - start));
    // A field end is one byte, while a row end is skipped at its full length so that its remaining
    // bytes do not show up as an extra field.
    start = end + (script[end] == FieldText::kFieldEnd ? 1 : FieldText::kRowEnd.size());
  }
  // Text after the last terminator is counted, not returned as a field. The comparison also covers
  // a script cut off inside a row end, where start has moved beyond the text and the subtraction
  // would wrap around.
  tail = start < script.size() ? script.size() - start : 0;
  return fields;
}

void CheckField(std::string_view field, const FieldSpec& expected,
                std::vector<std::string>& faults) {
  // A field that exactly fills its slot is accepted: with capacity 255, 255 bytes pass and 256 are
  // reported.
  const std::size_t limit = expected.capacity == 0 ? FieldText::kMaxFieldLength : expected.capacity;
  if (field.size() > limit) {
    faults.push_back("script field " + expected.name + " is " + std::to_string(field.size()) +
                     " bytes; it holds at most " + std::to_string(limit));
  }
}

}  // namespace

std::vector<std::string> CheckScriptLayout(std::string_view script) {
  std::vector<std::string> faults;
  std::size_t tail = 0;
  const auto fields = SplitFields(script, tail);
  if (tail != 0)
    faults.push_back(std::to_string(tail) + " bytes after the script's last field terminator");
  const auto fixed = FixedRows();
  // A script that is too short is reported once here, and the fields it does have are still
  // checked below.
  if (fields.size() < fixed.size()) {
    faults.push_back("the script ends after " + std::to_string(fields.size()) +
                     " fields; its fixed rows have " + std::to_string(fixed.size()));
  }
  // Shared by both loops, so file rows start where the fixed rows stopped. If the fixed rows are
  // incomplete, no fields are left and the second loop does not run.
  std::size_t at = 0;
  for (; at < fixed.size() && at < fields.size(); ++at) CheckField(fields[at], fixed[at], faults);
  // The name is the first field of a file row, so an empty field at this point ends the list.
  for (std::size_t entry = 0; at < fields.size() && !fields[at].empty(); ++entry) {
    const auto row = FileRow(entry);
    // The last row may have fewer fields than expected. It gets one message with both counts, and
    // the loop below then checks the fields that are there without running past the end.
    if (fields.size() - at < row.size()) {
      faults.push_back("file row " + std::to_string(entry) +
                       " is cut short: " + std::to_string(fields.size() - at) + " of " +
                       std::to_string(row.size()) + " fields");
    }
    for (std::size_t i = 0; i < row.size() && at < fields.size(); ++i, ++at)
      CheckField(fields[at], row[i], faults);
  }
  return faults;
}

}  // namespace lorvane::mkpackage
