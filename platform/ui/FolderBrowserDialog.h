#pragma once
// The window of FolderBrowser: hint, folder tree of the machine, status line, OK and Cancel.
#include <optional>
#include <string>

#include "platform/base/Result.h"
#include "platform/ui/FolderBrowser.h"
#include "platform/ui/Window.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace lorvane::ui {

class FolderBrowserDialog : public Window {
 public:
  explicit FolderBrowserDialog(FolderBrowser& browser) : browser_(browser) {}

  std::optional<std::string> Run(const Window* owner);

  void SetStatusText(const std::string& gbk);
  // Selects the folder of a path (expanding the tree); false when it is not there.
  bool Select(const std::string& path);

 protected:
  void OnCommand(int id) override;

 private:
  void Build(QWidget* ownerWidget);
  void FillDrives();
  void Expand(QTreeWidgetItem* item);
  void SelectionChanged();
  Result<> Choose(const std::string& path);
  std::string SelectedPath() const;

  FolderBrowser& browser_;
  QTreeWidget* tree_ = nullptr;
  QLabel* status_ = nullptr;
  QTreeWidgetItem* computer_ = nullptr;
};

}  // namespace lorvane::ui
