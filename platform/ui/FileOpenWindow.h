#pragma once
// The window of FileOpenDialog: drive list, current folder, its folders and files, a file-name
// box and the file types of the filter.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Result.h"
#include "platform/ui/FileOpenDialog.h"
#include "platform/ui/Window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace lorvane::ui {

class FileOpenWindow : public Window {
 public:
  explicit FileOpenWindow(const FileOpenDialog& options);

  std::optional<std::string> Run(const Window* owner);

 protected:
  void OnCommand(int id) override;

 private:
  void Build(QWidget* ownerWidget);
  void ShowFolder(const std::string& folder);
  void Activate(QListWidgetItem* item);
  bool Accept(const std::string& name);
  Result<> Choose(const std::string& path);
  std::string CurrentPatterns() const;

  const FileOpenDialog& options_;
  std::vector<std::pair<std::string, std::string>> types_;  // description, patterns
  std::string folder_;
  std::string result_;
  QComboBox* drives_ = nullptr;
  QLabel* folderLabel_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* typeBox_ = nullptr;
};

// "desc|pattern|desc|pattern||" into pairs; an empty filter gives one "*.*" entry.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(const std::string& filter);

}  // namespace lorvane::ui
