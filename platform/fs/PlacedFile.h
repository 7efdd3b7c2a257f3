#pragma once
// A file of the machine written beside its target and put in the target's place only when it
// is complete, so that a failed or interrupted write leaves the old file (or none), never a cut
// one: a ReplacementFile (see there) with what Windows adds to a replaced file, its DOS
// attributes and times, and the refusal to replace a file that a process holds. The rename is
// not flushed; the writer flushes what it placed once, in a batch (FlushFileSystems). Functions
// return false with LastError() set.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/fs/Files.h"
#include "platform/fs/ReplacementFile.h"
#include "platform/fs/StoredInfo.h"

namespace lorvane::fs {

class PlacedFile {
 public:
  PlacedFile() = default;
  PlacedFile(const PlacedFile&) = delete;
  PlacedFile& operator=(const PlacedFile&) = delete;

  // Looks up targetPath (a Windows path); false when it maps to no host path. TargetExists
  // then tells whether something stands there.
  bool Find(std::string_view targetPath);
  bool TargetExists() const { return targetExists_; }
  // Creates the temporary beside the target that Find found; the target is not touched.
  bool Open();
  bool Open(std::string_view targetPath) { return Find(targetPath) && Open(); }
  bool IsOpen() const { return file_ && file_->Valid(); }
  // The temporary's descriptor, for writers that want it directly.
  int Descriptor() const { return IsOpen() ? file_->Fd() : -1; }

  bool Write(const void* data, std::size_t count);
  // Times and DOS attributes of the file as it will stand; an absent time stays as it is.
  // The attributes replace the archive bit a new file has.
  bool SetTimes(std::optional<FileTime> creation, std::optional<FileTime> lastWrite);
  void SetAttributes(std::uint32_t attributes);

  // Renames the temporary over the target. Refused while the target is held by a process or
  // is a running program (sharing violation) and when a folder stands at the target (access
  // denied); the temporary is then removed and the target stays as it was. An existing
  // file's creation time passes to its replacement unless SetTimes gave one.
  bool Commit();
  // Removes the temporary; the target stays as it was.
  void Discard() { file_.reset(); }

 private:
  // Stored info, read-only and the rename (onlyIfAbsent: false with errno EEXIST, the
  // temporary kept, when something stands at the target).
  bool Finish(bool onlyIfAbsent);

  std::optional<ReplacementFile> file_;
  std::filesystem::path target_;
  bool found_ = false;
  bool targetExists_ = false;
  StoredInfo info_;
  bool creationGiven_ = false;
  bool readOnly_ = false;
};

}  // namespace lorvane::fs
