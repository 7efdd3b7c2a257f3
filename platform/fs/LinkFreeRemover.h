#pragma once
// Deleting files whose paths come from a file we read (an uninstaller's log), never through a
// symbolic link: a folder on the way from the drive's own folder to the file that is a link
// (to anywhere) leaves the file alone. The file itself may be a link; it goes as the link.
// The drive's own folder may sit below links of the host; those are not judged.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/fs/UniqueFd.h"

namespace lorvane::fs {

// True when a folder on the way to path's last component, below its drive's own folder, is a
// symbolic link, or when the way cannot be told (no drive, the drive's root itself). A folder
// on the way that does not exist is no link.
bool ReachedThroughLink(std::string_view path);

class LinkFreeRemover {
 public:
  enum class Removal {
    Deleted,
    Failed,   // as DeleteFile fails (last error set); a missing file too
    Refused,  // reached through a link: nothing was touched
  };

  // SetAttributes(path, kAttrNormal) and then DeleteFile(path), as an uninstaller removes a
  // file, with one look at the file, made through a descriptor of the file's folder that was
  // opened without passing a link; consecutive files of one folder share that descriptor.
  // size: the file's size as GetStatus gives it (0 when missing or a folder).
  Removal ResetAndDelete(std::string_view path, std::uint64_t& size);
  // The size GetFileSize gives (0 when nothing is there), looked up in the folder held when
  // path lies in it; a folder reached without passing a link is held for the next file.
  std::uint64_t SizeOf(std::string_view path);

 private:
  // The host name and host path of path's last component when path, written as it stands,
  // lies in the folder held.
  std::optional<std::pair<std::string, std::string>> InHeldFolder(std::string_view path) const;
  // The reset and deletion of entry of folder (host: its host path), held: the entry opened
  // (invalid when it could not be).
  Removal DeleteIn(int folder, const std::string& entry, const std::string& host, UniqueFd held,
                   std::uint64_t& size);

  std::string folderHost_;  // the host folder folder_ was opened for
  UniqueFd folder_;
};

}  // namespace lorvane::fs
