#pragma once
// The open-file dialog (as GetOpenFileName): a folder on the machine shown as a list of its
// folders and files, a drive list, a file-name box and a file-type list. Paths are the
// machine's Windows paths (GBK).
#include <optional>
#include <string>

namespace lorvane::ui {

class Window;

class FileOpenDialog {
 public:
  std::string title;  // empty: "打开"
  // Pairs of description and patterns, "|"-separated and ended by "||":
  // "Database (*.mdb)|*.mdb|All files (*.*)|*.*||"; empty shows every file.
  std::string filter;
  std::string initialFolder;  // empty: the current folder of the machine (C:\)
  std::string fileName;       // proposed file name
  std::string defaultExt;     // added to a typed name without extension
  bool fileMustExist = true;

  // Modal; the chosen file's full path, or nothing when cancelled.
  std::optional<std::string> Show(const Window* owner);
};

}  // namespace lorvane::ui
