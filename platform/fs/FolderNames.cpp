/*
 * Answers case-blind name lookups from a sorted set of keys kept per host folder. Find compares
 * the folder's present stamp with the kept one and reads the folder again when they differ. The
 * Note methods go through AfterOwnChange, which edits the kept set and takes a new stamp, so a
 * change of our own costs no new read. One mutex guards the kept folders.
 */
#include "platform/fs/FolderNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <memory>

#include "platform/fs/HostNames.h"
#include "platform/text/Gbk.h"

namespace lorvane::fs {
namespace {

// The kept form of a host name; nothing for names a Windows path cannot reach.
std::optional<std::string> KeyOf(const std::string& hostName) {
  if (hostName == "." || hostName == "..") return std::nullopt;
  const auto winName = WinNameOf(hostName);
  if (!winName) return std::nullopt;
  // "Foo.TXT" becomes "foo.txt", a zero byte, "Foo.TXT". No file name holds a zero byte, so a
  // search for "foo" cannot stop at "foo.txt".
  return text::FoldCase(*winName) + '\0' + hostName;
}

void AddName(std::set<std::string>& names, const std::string& hostName) {
  if (auto key = KeyOf(hostName)) names.insert(std::move(*key));
}

void RemoveName(std::set<std::string>& names, const std::string& hostName) {
  if (const auto key = KeyOf(hostName)) names.erase(*key);
}

}  // namespace

std::optional<FolderNames::Stamp> FolderNames::StampOf(const std::string& folder) {
  struct statx sx {};
  // Without AT_SYMLINK_NOFOLLOW a link to a folder is stamped by the folder it points at, which is
  // also the one opendir reads.
  if (::statx(AT_FDCWD, folder.c_str(), 0, STATX_CTIME | STATX_INO, &sx) != 0) return std::nullopt;
  return Stamp{makedev(sx.stx_dev_major, sx.stx_dev_minor), sx.stx_ino, sx.stx_ctime.tv_sec,
               sx.stx_ctime.tv_nsec};
}

std::optional<FolderNames::Folder> FolderNames::Read(const std::string& folder) {
  // Stamped before reading: a change while the names are read makes the next look read again.
  const auto stamp = StampOf(folder);
  if (!stamp) return std::nullopt;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return std::nullopt;
  Folder read{*stamp, {}};
  while (const dirent* entry = ::readdir(dir.get())) AddName(read.names, entry->d_name);
  return read;
}

FolderNames::Lookup FolderNames::Find(const std::string& folder, std::string_view gbkName) {
  const std::lock_guard lock(mutex_);
  const auto stamp = StampOf(folder);
  if (!stamp) return {};
  auto kept = folders_.find(folder);
  if (kept == folders_.end() || kept->second.stamp != *stamp) {
    auto read = Read(folder);
    if (!read) {
      // A folder that can no longer be read must not leave its old names behind.
      folders_.erase(folder);
      return {};
    }
    kept = folders_.insert_or_assign(folder, std::move(*read)).first;
  }
  // With "README.TXT" and "Readme.txt" on disk, both keys start with "readme.txt" and the zero
  // byte; lower_bound lands on "README.TXT", as 'E' sorts before 'e'.
  const std::string prefix = text::FoldCase(gbkName) + '\0';
  const auto name = kept->second.names.lower_bound(prefix);
  if (name == kept->second.names.end() || !name->starts_with(prefix)) return {true, {}};
  return {true, name->substr(prefix.size())};
}

template <typename Edit>
void FolderNames::AfterOwnChange(const std::filesystem::path& folder, Edit edit) {
  const std::lock_guard lock(mutex_);
  const auto kept = folders_.find(folder.native());
  // A folder not yet kept needs no edit: the first Find reads it whole.
  if (kept == folders_.end()) return;
  const auto stamp = StampOf(kept->first);
  // Only device and inode are compared, since our own change has already moved the change time.
  if (!stamp || stamp->device != kept->second.stamp.device ||
      stamp->inode != kept->second.stamp.inode) {
    folders_.erase(kept);
    return;
  }
  edit(kept->second.names);
  kept->second.stamp = *stamp;
}

void FolderNames::NoteCreated(const std::filesystem::path& hostPath) {
  AfterOwnChange(hostPath.parent_path(),
                 [&](std::set<std::string>& names) { AddName(names, hostPath.filename()); });
}

void FolderNames::NoteRemoved(const std::filesystem::path& hostPath) {
  AfterOwnChange(hostPath.parent_path(),
                 [&](std::set<std::string>& names) { RemoveName(names, hostPath.filename()); });
}

void FolderNames::NoteRenamed(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Each call takes the mutex by itself; it is not recursive, so neither may run inside an edit.
  if (from.parent_path() != to.parent_path()) {
    NoteRemoved(from);
    NoteCreated(to);
    return;
  }
  // Removing first matters when both names are equal: the name is still there afterwards.
  AfterOwnChange(to.parent_path(), [&](std::set<std::string>& names) {
    RemoveName(names, from.filename());
    AddName(names, to.filename());
  });
}

}  // namespace lorvane::fs
