// The settings file machine.toml: the profile's user name and the drive table.
//
//   user = "alice"
//   [drives]
//   C = { folder = "drives/C", type = "fixed" }   # relative folders lie inside the machine
//   Z = { folder = "/", type = "fixed" }
#include <toml++/toml.h>

#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/base/Result.h"
#include "platform/fs/Machine.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// The file's content as written: drive folders as stored, not yet placed on the host.
struct StoredDrive {
  // Still relative when the file has it so; LoadSettings places it under the machine's root.
  std::string folder;
  DriveType type = DriveType::Fixed;
};
struct StoredSettings {
  std::string userName;
  std::map<char, StoredDrive> drives;
};

std::runtime_error SettingsError(const std::filesystem::path& file, const std::string& what) {
  return std::runtime_error(file.string() + ": " + what);
}

// A key is one ASCII letter in either case: "c" gives 'C', while "CD" and "1" give nothing.
std::optional<char> ParseLetter(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
  if (c < 'A' || c > 'Z') return std::nullopt;
  return c;
}

// The name becomes one folder below Documents and Settings, so a separator or a dot name would
// move the profile elsewhere. The backslash is sought with the GBK-aware search because the second
// byte of a GBK character can have the same value; '/' lies below the range of second bytes, so a
// plain search will do.
bool IsPlainName(std::string_view gbk) {
  return !gbk.empty() && gbk != "." && gbk != ".." &&
         text::FindFirst(gbk, '\\') == std::string_view::npos &&
         gbk.find('/') == std::string_view::npos;
}

// All or nothing: the first bad entry fails the whole file, and the caller gets a reason instead
// of a partial table.
Result<StoredSettings> ParseSettings(const std::filesystem::path& file) {
  toml::table table;
  try {
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    return Failed(std::string(e.description()));
  }
  StoredSettings settings;
  // A missing user, or one that is not a string, counts as "User"; a string that has no GBK form
  // is an error.
  const auto user = text::TryUtf8ToGbk(table["user"].value_or(std::string("User")));
  if (!user || !IsPlainName(*user)) return Failed("bad user name");
  settings.userName = *user;
  const toml::table* drives = table["drives"].as_table();
  // A file without a drives table is valid and gives a machine with no drives.
  if (!drives) return settings;
  for (const auto& [key, node] : *drives) {
    const auto letter = ParseLetter(key.str());
    const toml::table* entry = node.as_table();
    if (!letter || !entry)
      return Failed("drive \"" + std::string(key.str()) + "\" is not a letter with a table");
    const auto folder = (*entry)["folder"].value<std::string>();
    const auto type = ParseDriveType((*entry)["type"].value_or(std::string_view()));
    if (!folder || folder->empty() || !type)
      return Failed("drive " + std::string(1, *letter) + " needs a folder and a type");
    // Keys "c" and "C" name the same drive; the one the loop meets later wins.
    settings.drives[*letter] = StoredDrive{*folder, *type};
  }
  return settings;
}

// A folder inside the machine is stored relative to it, so the machine can be moved.
std::string StoredFolder(const std::filesystem::path& root, const std::filesystem::path& folder) {
  // With root /m, /m/drives/C gives "drives/C" and is stored so; /srv/x gives "../srv/x" and is
  // stored as the absolute path. Comparing the whole first component lets a folder named "..data"
  // inside the machine stay relative. The root itself is stored as ".", which loads back as /m.
  const auto relative = folder.lexically_relative(root);
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return folder.string();
}

}  // namespace

void Machine::LoadSettings() {
  // Parsed in full before a member is touched, so a file that cannot be parsed leaves the user
  // name and drives as they were.
  auto settings = ParseSettings(SettingsFile());
  if (!settings) throw SettingsError(SettingsFile(), settings.error().reason);
  userName_ = std::move(settings->userName);
  drives_.clear();
  for (const auto& [letter, drive] : settings->drives)
    drives_[letter] = Drive{DriveFolderOnHost(drive.folder), drive.type};
}

// CreateDefaults and SetDrive call this while holding the machine's lock. The text is built from
// the members alone, so comments or extra keys added to the file by hand do not outlast a save.
void Machine::SaveSettings() const {
  toml::table drives;
  for (const auto& [letter, drive] : drives_) {
    toml::table entry{{"folder", StoredFolder(root_, drive.hostFolder)},
                      {"type", std::string(DriveTypeName(drive.type))}};
    // Keeps each drive on one line under [drives] instead of giving it a table section of its own.
    entry.is_inline(true);
    drives.insert_or_assign(std::string(1, letter), std::move(entry));
  }
  // The name is held in GBK, but TOML text is UTF-8; ParseSettings converts it back.
  const toml::table table{{"user", text::GbkToUtf8(userName_)}, {"drives", std::move(drives)}};
  std::ostringstream out;
  out << "# The machine's settings. Drive types: fixed, removable, remote, cdrom, ramdisk;\n"
         "# a folder without a leading / lies inside the machine.\n"
      << table << "\n";
  if (const auto saved = ReplaceFileContents(SettingsFile(), out.str()); !saved)
    throw SettingsError(SettingsFile(),
                        std::string("cannot be replaced: ") + std::strerror(saved.error().error));
}

}  // namespace lorvane::fs
