/*
 * Opens a machine's host folder, keeps its drive table in memory and spells the Windows folders
 * built on it. The constructor writes defaults if the settings file is absent and then loads that
 * file, so a new machine takes its state from disk just as an old one does. Current() builds one
 * instance per process from the environment on first use. A drive change re-reads the file,
 * replaces one entry and saves the whole table, all under the machine's file lock.
 */
#include "platform/fs/Machine.h"

#include <stdlib.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/fs/FolderNames.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// Guards the pointer only, not the use of the machine behind it: a reference from Current() is
// dead after ResetCurrent().
std::mutex gCurrentMutex;
std::unique_ptr<Machine> gCurrent;

std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path) {
  path = path.lexically_normal();
  // "/m/" normalizes to itself with an empty last name, so its parent "/m" is taken; "/" must stay
  // as it is.
  if (!path.has_filename() && path.has_parent_path() && path != path.root_path())
    path = path.parent_path();
  return path;
}

std::filesystem::path HomeFolder() {
  const char* home = getenv("HOME");
  if (home && *home) return home;
  throw std::runtime_error("HOME is not set; set LORVANE_MACHINE to name the machine folder");
}

char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

Machine::Machine(std::filesystem::path root)
    : root_(WithoutTrailingSeparator(std::filesystem::absolute(root))),
      names_(std::make_shared<FolderNames>()) {
  // This look is made without the lock; CreateDefaults looks again under it. If another process
  // has won, CreateDefaults returns with nothing set, and the load below fills the members.
  if (!std::filesystem::exists(SettingsFile())) CreateDefaults();
  LoadSettings();
}

Machine& Machine::Current() {
  std::lock_guard lock(gCurrentMutex);
  // When the constructor throws, the pointer stays null and the next call tries again.
  if (!gCurrent) gCurrent = std::make_unique<Machine>(DefaultRoot());
  return *gCurrent;
}

void Machine::ResetCurrent() {
  std::lock_guard lock(gCurrentMutex);
  gCurrent.reset();
}

std::filesystem::path Machine::DefaultRoot() {
  const char* named = getenv("LORVANE_MACHINE");
  if (named && *named) return std::filesystem::absolute(named);
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* dataHome = getenv("XDG_DATA_HOME");
  std::filesystem::path data =
      dataHome && *dataHome ? std::filesystem::path(dataHome) : std::filesystem::path();
  // Unset, empty and relative values all end here, so HOME is needed only without a usable
  // XDG_DATA_HOME.
  if (!data.is_absolute()) data = HomeFolder() / ".local" / "share";
  return data / "lorvane" / "machine";
}

FileLock Machine::HoldLock() const {
  auto lock = FileLock::Acquire(LockFile(), FileLock::Mode::Exclusive, FileLock::kWaitForever);
  if (!lock) throw std::runtime_error(lock.error().reason);
  return std::move(*lock);
}

DriveType Machine::GetDriveType(char letter) const {
  auto drive = drives_.find(UpperLetter(letter));
  return drive == drives_.end() ? DriveType::NoRootDir : drive->second.type;
}

void Machine::SetDrive(char letter, const std::filesystem::path& hostFolder, DriveType type) {
  letter = UpperLetter(letter);
  if (letter < 'A' || letter > 'Z') throw std::runtime_error("a drive letter is A to Z");
  if (type == DriveType::NoRootDir) throw std::runtime_error("a drive needs a type");
  // Other processes may have changed the file since we read it: re-read it under the lock.
  const FileLock lock = HoldLock();
  // Loading replaces the whole drive table, so it must come before the new entry is put in.
  LoadSettings();
  // A relative hostFolder is taken from the working directory here, unlike one in the settings
  // file, which lies inside the machine.
  drives_[letter] = Drive{WithoutTrailingSeparator(std::filesystem::absolute(hostFolder)), type};
  SaveSettings();
}

// With root /m, "drives/C" gives /m/drives/C, while "/" stays "/".
std::filesystem::path Machine::DriveFolderOnHost(const std::filesystem::path& stored) const {
  return WithoutTrailingSeparator(stored.is_absolute() ? stored : root_ / stored);
}

std::string Machine::WindowsFolder() const { return "C:\\WINDOWS"; }

std::string Machine::SystemFolder() const { return WindowsFolder() + "\\system32"; }

std::string Machine::TempFolder() const { return WindowsFolder() + "\\Temp\\"; }

std::string Machine::ProfileFolder() const { return "C:\\Documents and Settings\\" + userName_; }

std::string Machine::SpecialFolder(std::string_view name) const {
  struct Entry {
    std::string_view name;
    std::string_view below;  // below the profile folder
  };
  static constexpr Entry kFolders[] = {
      {"desktop", "Desktop"},
      {"startmenu", "Start Menu"},
      {"programs", "Start Menu\\Programs"},
      {"personal", "My Documents"},
      {"cookies", "Cookies"},
      {"appdata", "Application Data"},
      {"quicklaunch", "Application Data\\Microsoft\\Internet Explorer\\Quick Launch"},
  };
  // Names are compared with case: "desktop" is found, "Desktop" gives the empty string.
  for (const auto& folder : kFolders) {
    if (folder.name == name) return ProfileFolder() + "\\" + std::string(folder.below);
  }
  return {};
}

}  // namespace lorvane::fs
