/*
 * Turns the settings held in memory into a JSON tree, and the tree into text. SettingsToJson
 * builds one object section by section, with the Add helpers writing into that same object. The
 * ordered type keeps keys as they were inserted, so the order of the calls is the order of the
 * output. Texts pass through Utf8 on the way, because the settings hold GBK and JSON text is
 * UTF-8.
 */
#include "tools/mkpackage/SettingsJson.h"

#include <string_view>

#include "platform/text/Gbk.h"

namespace lorvane::mkpackage {

namespace {

using nlohmann::ordered_json;
using setup::SetupSettings;

std::string Utf8(std::string_view gbk) { return text::GbkToUtf8(gbk); }

// Works for a range whose elements convert to std::string_view. Empty texts are kept, so an index
// in the array is also the index in the settings.
template <typename Texts>
ordered_json TextArray(const Texts& texts) {
  ordered_json array = ordered_json::array();
  for (const auto& t : texts) array.push_back(Utf8(std::string_view(t)));
  return array;
}

// Gives one array per page with the slots as they are held. The agreement is not put into its slot
// here, as WriteScript does, but goes out under agreementText.
ordered_json Pages(const SetupSettings& s) {
  ordered_json pages = ordered_json::array();
  for (const setup::PageTexts& page : s.pages) {
    ordered_json slots = ordered_json::array();
    for (const auto& slot : page.slots) slots.push_back(Utf8(slot.View()));
    pages.push_back(std::move(slots));
  }
  return pages;
}

void AddProduct(const SetupSettings& s, ordered_json& j) {
  j["productName"] = Utf8(s.productName.View());
  j["readmeFile"] = Utf8(s.readmeFile.View());
  j["runFile"] = Utf8(s.runFile.View());
  j["sidePictureLength"] = s.sidePictureLength;
  j["sidePictureOffset"] = s.sidePictureOffset;
  j["iconLength"] = s.iconLength;
  j["iconOffset"] = s.iconOffset;
  // Made an array from the start, because a default JSON value is null and would stay null if
  // nothing were pushed.
  ordered_json types = ordered_json::array();
  for (const auto& type : s.fileTypes) {
    // A braced list whose elements are all pairs starting with a string becomes an object, not an
    // array of arrays.
    types.push_back(
        {{"extension", Utf8(type.extension.View())}, {"program", Utf8(type.program.View())}});
  }
  j["fileTypes"] = std::move(types);
}

void AddAppearance(const SetupSettings& s, ordered_json& j) {
  j["showBackground"] = s.showBackground;
  j["backgroundPictureLength"] = s.backgroundPictureLength;
  j["backgroundPictureOffset"] = s.backgroundPictureOffset;
  j["backgroundCaption"] = Utf8(s.backgroundCaption.View());
  j["backgroundColor"] = s.backgroundColor;
  j["backgroundHasCaption"] = s.backgroundHasCaption;
  j["backgroundText"] = Utf8(s.backgroundText);
  j["backgroundFont"] = Utf8(s.backgroundFont);
  j["backgroundTextColor"] = s.backgroundTextColor;
  j["splashPictureLength"] = s.splashPictureLength;
  j["splashPictureOffset"] = s.splashPictureOffset;
  j["preparingCaption"] = Utf8(s.preparingCaption.View());
  j["preparingText"] = Utf8(s.preparingText.View());
  j["splashDuration"] = s.splashDuration;
  j["preparingFont"] = Utf8(s.preparingFont);
}

void AddSystem(const SetupSettings& s, ordered_json& j) {
  j["uninstallerTexts"] = TextArray(s.uninstallerTexts);
  j["registryKeyName"] = Utf8(s.registryKeyName);
  j["companyName"] = Utf8(s.companyName);
  j["fileMenuText"] = Utf8(s.fileMenuText);
  j["fileMenuProgram"] = Utf8(s.fileMenuProgram);
  j["folderMenuText"] = Utf8(s.folderMenuText);
  j["folderMenuProgram"] = Utf8(s.folderMenuProgram);
}

}  // namespace

ordered_json FileEntryToJson(const setup::FileEntry& e) {
  // folderKind and copyPolicy go out as the stored values, not as the words that WriteFile looks
  // up for the script.
  return {
      {"name", Utf8(e.name.View())},
      {"shortcutFlags", e.shortcutFlags},
      {"folderKind", e.folderKind},
      {"subfolder", Utf8(e.subfolder.View())},
      {"copyPolicy", e.copyPolicy},
      {"compressed", e.compressed},
      {"storedLength", e.storedLength},
      {"packageOffset", e.packageOffset},
      {"shortcutName", Utf8(e.shortcutName.View())},
      {"shortcutDescription", Utf8(e.shortcutDescription.View())},
      {"shortcutGroupFolder", Utf8(e.shortcutGroupFolder.View())},
      {"logForUninstall", e.logForUninstall},
      {"quickLaunch", e.quickLaunch},
      {"fileTimes", Utf8(e.fileTimes.View())},
  };
}

ordered_json SettingsToJson(const SetupSettings& s) {
  ordered_json j;
  j["pages"] = Pages(s);
  j["agreementText"] = Utf8(s.agreementText);
  AddProduct(s, j);
  AddAppearance(s, j);
  AddSystem(s, j);
  j["interfaceTexts"] = TextArray(s.interfaceTexts);
  // A package without files therefore shows an empty array here, not null.
  ordered_json files = ordered_json::array();
  for (const setup::FileEntry& entry : s.fileList.Entries())
    files.push_back(FileEntryToJson(entry));
  j["fileList"] = std::move(files);
  return j;
}

std::string DumpJson(const ordered_json& json, int indent) {
  return json.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace lorvane::mkpackage
