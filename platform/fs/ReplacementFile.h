#pragma once
// The new content of a host file, written beside it and put in its place whole: a temporary
// file in the target's folder that Commit flushes to disk, renames over the target and whose
// folder it flushes. Afterwards the target holds either the old or the new content, never a
// mix; an object dropped without Commit removes its temporary file and leaves the target alone.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

// The permissions a new file gets: 0666 less the process's umask.
mode_t NewFileMode();

class ReplacementFile {
 public:
  // Creates the temporary file; Valid() is false (errno set) when it cannot be created.
  explicit ReplacementFile(std::filesystem::path target);
  // The same with the permissions the file gets, for a caller that knows them (NewFileMode()
  // for a target that does not exist yet).
  ReplacementFile(std::filesystem::path target, mode_t mode);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool Valid() const { return fd_.Valid(); }
  int Fd() const { return fd_.Get(); }
  const std::filesystem::path& TempPath() const { return temp_; }

  // Writes all the bytes; false (errno set) when they do not all go.
  bool Write(std::string_view bytes);
  // Flush, rename and flush the folder; false (errno set) when any step fails, and the target
  // keeps its old content unless only the folder's flush failed. Without flush only the rename
  // is done: for writers that flush what they wrote once, in a batch (an install).
  bool Commit(bool flush = true);

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  UniqueFd fd_;
  bool committed_ = false;
};

}  // namespace lorvane::fs
