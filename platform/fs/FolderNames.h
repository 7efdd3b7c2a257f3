#pragma once
// The names of host folders as a Windows lookup ignoring ASCII case needs them: one readdir of
// a folder serves every lookup while the folder's change time, device and inode stay the same.
// Our own creates and removals update the kept names, so filling a folder one file after the
// other reads it once. Only names read from the folder itself are ever handed out, and the
// path mapping confirms a name that folds alike before it uses it; a change by another process
// in the instant between a look and a change of our own can only hide a name that folds alike
// until the folder changes again.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lorvane::fs {

class FolderNames {
 public:
  struct Lookup {
    bool folderRead = false;          // false: folder is missing or cannot be read
    std::optional<std::string> name;  // nothing when no entry matches
  };
  // The host name of the entry of folder whose GBK name equals gbkName ignoring ASCII case,
  // the first in byte order when several do.
  Lookup Find(const std::string& folder, std::string_view gbkName);
  // hostPath was just created (or removed) by this process.
  void NoteCreated(const std::filesystem::path& hostPath);
  void NoteRemoved(const std::filesystem::path& hostPath);
  void NoteRenamed(const std::filesystem::path& from, const std::filesystem::path& to);

 private:
  struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Folder {
    Stamp stamp;
    // "<GBK name, ASCII letters folded>\0<host name>": the names that fold alike sort together,
    // in byte order of their host names.
    std::set<std::string> names;
  };

  static std::optional<Stamp> StampOf(const std::string& folder);
  static std::optional<Folder> Read(const std::string& folder);
  // Brings a kept folder up to date after a change of our own: edit changes its names.
  template <typename Edit>
  void AfterOwnChange(const std::filesystem::path& folder, Edit edit);

  std::mutex mutex_;
  std::unordered_map<std::string, Folder> folders_;
};

}  // namespace lorvane::fs
