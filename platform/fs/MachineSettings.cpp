// The settings file machine.toml: the profile's user name and the drive table.
//
//   user = "alice"
//   [drives]
//   C = { folder = "drives/C", type = "fixed" }   # relative folders lie inside the machine
//   Z = { folder = "/", type = "fixed" }
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <toml++/toml.h>

#include "platform/fs/Machine.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

std::runtime_error SettingsError(const std::filesystem::path& file, const std::string& what) {
  return std::runtime_error(file.string() + ": " + what);
}

std::optional<char> ParseLetter(std::string_view key) {
  if (key.size() != 1) return std::nullopt;
  const char c = key[0] >= 'a' && key[0] <= 'z' ? static_cast<char>(key[0] - 'a' + 'A') : key[0];
  if (c < 'A' || c > 'Z') return std::nullopt;
  return c;
}

toml::table ParseFile(const std::filesystem::path& file) {
  try {
    return toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    throw SettingsError(file, std::string(e.description()));
  }
}

bool IsPlainName(std::string_view gbk) {
  return !gbk.empty() && gbk != "." && gbk != ".." &&
         text::FindFirst(gbk, '\\') == std::string_view::npos &&
         gbk.find('/') == std::string_view::npos;
}

// A folder inside the machine is stored relative to it, so the machine can be moved.
std::string StoredFolder(const std::filesystem::path& root, const std::filesystem::path& folder) {
  const auto relative = folder.lexically_relative(root);
  if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  return folder.string();
}

void WriteAtomically(const std::filesystem::path& file, const std::string& content) {
  const std::filesystem::path temp = file.string() + ".new-" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << content;
    out.flush();
    if (!out) throw SettingsError(temp, "cannot be written");
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw SettingsError(file, "cannot be replaced");
  }
}

}  // namespace

void Machine::LoadSettings() {
  const toml::table table = ParseFile(SettingsFile());
  const auto user = text::TryUtf8ToGbk(table["user"].value_or(std::string("User")));
  if (!user || !IsPlainName(*user)) throw SettingsError(SettingsFile(), "bad user name");
  userName_ = *user;
  drives_.clear();
  const toml::table* drives = table["drives"].as_table();
  if (!drives) return;
  for (const auto& [key, node] : *drives) {
    const auto letter = ParseLetter(key.str());
    const toml::table* entry = node.as_table();
    if (!letter || !entry)
      throw SettingsError(SettingsFile(), "drive \"" + std::string(key.str()) + "\" is not a letter with a table");
    const auto folder = (*entry)["folder"].value<std::string>();
    const auto type = ParseDriveType((*entry)["type"].value_or(std::string_view()));
    if (!folder || folder->empty() || !type)
      throw SettingsError(SettingsFile(), "drive " + std::string(1, *letter) + " needs a folder and a type");
    drives_[*letter] = Drive{DriveFolderOnHost(*folder), *type};
  }
}

void Machine::SaveSettings() const {
  toml::table drives;
  for (const auto& [letter, drive] : drives_) {
    toml::table entry{{"folder", StoredFolder(root_, drive.hostFolder)},
                      {"type", std::string(DriveTypeName(drive.type))}};
    entry.is_inline(true);
    drives.insert_or_assign(std::string(1, letter), std::move(entry));
  }
  const toml::table table{{"user", text::GbkToUtf8(userName_)}, {"drives", std::move(drives)}};
  std::ostringstream out;
  out << "# The machine's settings. Drive types: fixed, removable, remote, cdrom, ramdisk;\n"
         "# a folder without a leading / lies inside the machine.\n"
      << table << "\n";
  WriteAtomically(SettingsFile(), out.str());
}

}  // namespace lorvane::fs
