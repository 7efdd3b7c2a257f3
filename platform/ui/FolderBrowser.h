#pragma once
// The folder browser (as SHBrowseForFolder): a tree of the machine's drives and folders under
// "我的电脑", a hint text above it, a status line, OK and Cancel. Paths are the machine's
// Windows paths (GBK); nothing of the host is shown except through its drives.
#include <functional>
#include <optional>
#include <string>

namespace lorvane::ui {

class Window;

class FolderBrowser {
 public:
  enum class Event { Initialized, SelectionChanged };
  // Called once the dialog is up and whenever the selection changes; `selection` is the
  // selected folder's path, empty for an item without a file-system path.
  using Callback =
      std::function<void(FolderBrowser& browser, Event event, const std::string& selection)>;

  std::string caption;           // window caption; empty keeps "浏览文件夹"
  std::string hint;              // text above the tree
  std::string initialSelection;  // folder selected at start (empty: none)
  Callback callback;

  // Modal; the chosen folder's path, or nothing when cancelled or when the chosen item has no
  // file-system path.
  std::optional<std::string> Browse(const Window* owner);

  // For the callback while the dialog is up.
  void SetCaption(const std::string& gbk);
  void SetOkText(const std::string& gbk);
  void SetCancelText(const std::string& gbk);
  void EnableOk(bool enable);
  void SetStatusText(const std::string& gbk);
  void SetSelection(const std::string& path);

 private:
  friend class FolderBrowserDialog;
  class FolderBrowserDialog* dialog_ = nullptr;
};

}  // namespace lorvane::ui
