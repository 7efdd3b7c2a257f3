#pragma once
// Where the removal run finds setup.log: the path it was given, or the one the user picks in
// the open-file dialog when nothing is there.
#include <optional>
#include <string>
#include <string_view>

namespace lorvane::vevove {

class LogFilePicker {
 public:
  virtual ~LogFilePicker() = default;
  // The open-file dialog: proposed name and default extension, no filter, opening in folder.
  // Nothing when the user cancels.
  virtual std::optional<std::string> PickLog(std::string_view folder, std::string_view fileName,
                                             std::string_view defaultExtension) = 0;
};

// The given path when a file is there; else the picked path when its name is setup.log
// (ignoring case). Nothing when the dialog is cancelled or another name is picked: the
// program then ends without a message.
std::optional<std::string> ChooseLogPath(std::string_view givenPath, LogFilePicker& picker);

}  // namespace lorvane::vevove
