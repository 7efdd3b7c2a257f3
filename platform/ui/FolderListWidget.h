#pragma once
// The folder list of the tools: the current folder of the machine with the folders above it
// and the folders in it; double-clicking a folder makes it current.
#include <QTreeWidget>
#include <functional>
#include <string>

namespace lorvane::ui {

class FolderListWidget : public QTreeWidget {
 public:
  explicit FolderListWidget(QWidget* parent);

  const std::string& Path() const { return path_; }
  // Makes an existing folder current (GBK); false, and nothing changes, when it is not there.
  // Every change of the path calls the change handler.
  bool SetPath(const std::string& path);
  void OnPathChange(std::function<void()> handler) { changed_ = std::move(handler); }

 private:
  void Rebuild();
  void Expand(QTreeWidgetItem* item);

  std::string path_;
  std::function<void()> changed_;
};

}  // namespace lorvane::ui
