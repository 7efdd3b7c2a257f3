/*
 * Applies one folder path to the drive and folder lists found among a window's child widgets,
 * after checking that the folder exists.
 */
#include "platform/ui/FolderListChoice.h"

#include <QWidget>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "platform/ui/DriveListWidget.h"
#include "platform/ui/FolderListWidget.h"

namespace lorvane::ui {

Result<> ChooseInFolderLists(QWidget* window, const std::string& path) {
  auto status = fs::GetStatus(path);
  if (!status || !status->isFolder) return Failed("no folder " + text::GbkToUtf8(path));
  for (QWidget* w : window->findChildren<QWidget*>()) {
    auto* drives = dynamic_cast<DriveListWidget*>(w);
    if (drives && !drives->SetDrive(path))
      return Failed("drive not ready for " + text::GbkToUtf8(path));
  }
  // A drive change can run a handler, so the folder lists are set afterwards and the requested
  // path has the last word.
  for (QWidget* w : window->findChildren<QWidget*>())
    if (auto* folders = dynamic_cast<FolderListWidget*>(w)) folders->SetPath(path);
  return {};
}

}  // namespace lorvane::ui
