#pragma once
// The new content of a host file, written beside it and put in its place whole: a temporary
// file in the target's folder that Commit flushes to disk, renames over the target and whose
// folder it flushes. Afterwards the target holds either the old or the new content, never a
// mix; an object dropped without Commit removes its temporary file and leaves the target alone.
// This is the one way a host file is replaced; WholeFile.h has the whole-bytes form.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

// The permissions a new file gets: 0666 less the process's umask.
mode_t NewFileMode();

class ReplacementFile {
 public:
  // Creates the temporary file, with the permissions of the file it replaces (NewFileMode()
  // when there is none yet).
  static Result<ReplacementFile> Create(std::filesystem::path target);
  // The same with the permissions the file gets, for a caller that knows them.
  static Result<ReplacementFile> Create(std::filesystem::path target, mode_t mode);
  ~ReplacementFile();
  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile& operator=(ReplacementFile&&) = delete;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Whether the temporary is still open: until a Commit, or a CommitIfAbsent that placed it.
  bool Valid() const { return fd_.Valid(); }
  int Fd() const { return fd_.Get(); }
  const std::filesystem::path& TempPath() const { return temp_; }

  // Writes all the bytes.
  Result<void> Write(std::string_view bytes);
  // Flush, rename and flush the folder; on failure the target keeps its old content unless
  // only the folder's flush failed. Without flush only the rename is done: for writers that
  // flush what they wrote once, in a batch (an install).
  Result<void> Commit(bool flush = true);
  // Commit without the flush that puts the file in place only while nothing stands at the
  // target: a failure with error EEXIST, and the temporary kept open, when something does.
  Result<void> CommitIfAbsent();

 private:
  ReplacementFile(std::filesystem::path target, std::filesystem::path temp, UniqueFd fd)
      : target_(std::move(target)), temp_(std::move(temp)), fd_(std::move(fd)) {}

  std::filesystem::path target_;
  std::filesystem::path temp_;  // empty once moved from
  UniqueFd fd_;
  bool committed_ = false;
};

}  // namespace lorvane::fs
