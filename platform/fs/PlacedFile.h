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

  // Creates the temporary beside targetPath (a Windows path); the target is not touched.
  bool Open(std::string_view targetPath);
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
  std::optional<ReplacementFile> file_;
  std::filesystem::path target_;
  StoredInfo info_;
  bool creationGiven_ = false;
  bool readOnly_ = false;
};

}  // namespace lorvane::fs
