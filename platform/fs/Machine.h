#pragma once
// The machine: one host folder that stands for one Windows PC (its drives, registry and user
// profile). Windows paths are GBK byte strings; host paths are UTF-8 std::filesystem paths.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/fs/FileLock.h"

namespace lorvane::fs {

class FolderNames;

struct ResolvedPath {
  std::filesystem::path host;
  bool exists = false;
  // What the look that found the entry saw of it (a link as itself), when that look was a
  // statx of the whole path.
  std::optional<struct statx> seen;
};

enum class DriveType { NoRootDir, Fixed, Removable, Remote, CdRom, RamDisk };

// "fixed", "removable", "remote", "cdrom", "ramdisk" and back.
Result<DriveType> ParseDriveType(std::string_view name);
std::string_view DriveTypeName(DriveType type);
// The Windows GetDriveType number of a type (0 unknown .. 6 ramdisk; 1 no root).
unsigned DriveTypeCode(DriveType type);

struct Drive {
  std::filesystem::path hostFolder;
  DriveType type = DriveType::Fixed;
};

class Machine {
 public:
  // Opens the machine at root, creating it with its defaults when it does not exist yet.
  // Throws std::runtime_error (or std::filesystem::filesystem_error) when the machine cannot be
  // created or its settings file cannot be read.
  explicit Machine(std::filesystem::path root);

  // The machine of this process: LORVANE_MACHINE, else $XDG_DATA_HOME/lorvane/machine
  // (~/.local/share/lorvane/machine). Created on first use.
  static Machine& Current();
  // Forgets the current machine so the next Current() reads the environment again (tests).
  static void ResetCurrent();
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }
  // Profile user name (the host user's name).
  const std::string& UserName() const { return userName_; }

  // Drive table: letter (upper case) to host folder and type. Z: is the host's root.
  const std::map<char, Drive>& Drives() const { return drives_; }
  DriveType GetDriveType(char letter) const;
  // Adds or replaces a drive and saves the settings file (throws std::runtime_error when the
  // letter is not A-Z or the file cannot be written).
  void SetDrive(char letter, const std::filesystem::path& hostFolder, DriveType type);

  // Host path of a Windows path (GBK), or nothing when the path has no drive that exists.
  // Components are matched exactly, else ignoring ASCII case; "." and ".." are folded and
  // never climb above the drive's root.
  // The names of folders are read once and kept while a folder is unchanged.
  std::optional<std::filesystem::path> HostPath(std::string_view winPath) const;
  // The host path with whether an entry (a dangling link included) stands there.
  std::optional<ResolvedPath> Resolve(std::string_view winPath) const;
  // The host path that a Windows path names when every name stands as it is written, the
  // first one Resolve tries, made without a look at the disk.
  std::optional<std::string> WrittenHostPath(std::string_view winPath) const;
  // A host file or folder that this process has just created or removed, for the kept names.
  void NoteCreated(const std::filesystem::path& hostPath) const;
  void NoteRemoved(const std::filesystem::path& hostPath) const;
  void NoteRenamed(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Windows path (GBK) of a host path: the drive whose folder holds it most closely.
  std::optional<std::string> WinPath(const std::filesystem::path& hostPath) const;

  // Folders, GBK, without trailing backslash (C:\WINDOWS, C:\WINDOWS\system32).
  std::string WindowsFolder() const;
  std::string SystemFolder() const;
  // The temp folder as GetTempPath gives it: with a trailing backslash (C:\WINDOWS\Temp\).
  std::string TempFolder() const;
  // C:\Documents and Settings\<user>
  std::string ProfileFolder() const;
  // A folder of the profile, GBK, without trailing backslash, by name: desktop, startmenu,
  // programs, personal (My Documents), cookies, appdata, quicklaunch. Empty for another name.
  std::string SpecialFolder(std::string_view name) const;

  // Files of the machine itself.
  std::filesystem::path RegistryFile() const { return root_ / "registry.reg"; }
  std::filesystem::path SettingsFile() const { return root_ / "machine.toml"; }
  // Held (flock) while the machine is created and while its settings file is rewritten.
  std::filesystem::path LockFile() const { return root_ / ".machine.lock"; }

 private:
  // The lock of LockFile, waited for; throws std::runtime_error when it cannot be had.
  FileLock HoldLock() const;
  void CreateDefaults();
  void CreateProfileFolders() const;
  void LoadSettings();
  void SaveSettings() const;
  std::filesystem::path DriveFolderOnHost(const std::filesystem::path& stored) const;

  std::filesystem::path root_;
  std::string userName_;
  std::map<char, Drive> drives_;
  std::shared_ptr<FolderNames> names_;
};

}  // namespace lorvane::fs
