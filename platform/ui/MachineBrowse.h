#pragma once
// What the browsers show of the machine: its drives, the folders and files in a folder, and
// Windows paths taken apart. Paths and names are GBK.
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::ui {

struct DriveEntry {
  std::string root;   // "C:\"
  std::string label;  // "本地磁盘 (C:)"
};

std::vector<DriveEntry> MachineDrives();
// Names of the subfolders of a folder, sorted without regard to ASCII case.
std::vector<std::string> SubFolders(std::string_view folder);
// Names of the files of a folder matching any of the patterns ("*.mdb;*.txt"), sorted.
std::vector<std::string> FilesMatching(std::string_view folder, std::string_view patterns);
// folder + "\" + name, without doubling the backslash of a drive root.
std::string JoinPath(std::string_view folder, std::string_view name);
// "C:\a\b" -> "C:\", "a", "b"; a path without a drive gives nothing.
std::vector<std::string> SplitPath(std::string_view path);
// The folder of a path ("C:\a\b.txt" -> "C:\a", "C:\b" -> "C:\").
std::string ParentPath(std::string_view path);

}  // namespace lorvane::ui
