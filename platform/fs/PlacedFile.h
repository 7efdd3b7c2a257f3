#pragma once
// A file of the machine placed at a Windows path with its DOS attributes and times, as setup
// places an entry: written beside its target and put in the target's place only when it is
// complete, so that a failed or interrupted write leaves the old file (or none), never a cut
// one (ReplacementFile does the same for a host file of the layer's own, flushed to disk). The
// temporary is created with O_EXCL in the target's folder and renamed over the target; until
// then it is removed again on destruction. Functions return false with LastError() set.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/fs/Files.h"
#include "platform/fs/StoredInfo.h"
#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

class PlacedFile {
 public:
  PlacedFile() = default;
  ~PlacedFile();
  PlacedFile(const PlacedFile&) = delete;
  PlacedFile& operator=(const PlacedFile&) = delete;

  // Creates the temporary beside targetPath (a Windows path); the target is not touched.
  bool Open(std::string_view targetPath);
  bool IsOpen() const { return fd_.Valid(); }
  // The temporary's descriptor, for writers that want it directly.
  int Descriptor() const { return fd_.Get(); }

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
  void Discard();

 private:
  UniqueFd fd_;
  std::filesystem::path temp_;
  std::filesystem::path target_;
  StoredInfo info_;
  bool creationGiven_ = false;
  bool readOnly_ = false;
};

}  // namespace lorvane::fs
