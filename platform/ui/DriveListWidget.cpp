/*
 * Fills a combo box with the machine's drives, keeping each root as GBK bytes in the item data and
 * the last accepted index in current_. A user's pick and SetDrive both end in Chosen, which asks
 * the file system about the root first. Only an accepted drive moves current_, and only a real
 * change calls the handler.
 */
#include "platform/ui/DriveListWidget.h"

#include "platform/fs/Files.h"
#include "platform/ui/MachineBrowse.h"
#include "platform/ui/QtText.h"

namespace lorvane::ui {

DriveListWidget::DriveListWidget(QWidget* parent) : QComboBox(parent) {
  for (const auto& drive : MachineDrives())
    addItem(FromGbk(drive.label), QByteArray::fromStdString(drive.root));
  current_ = findData(QByteArray("C:\\"));
  if (current_ < 0 && count() > 0) current_ = 0;
  setCurrentIndex(current_);
  QObject::connect(this, &QComboBox::activated, this, [this](int index) { Chosen(index); });
}

std::string DriveListWidget::Drive() const {
  return current_ < 0 ? std::string() : itemData(current_).toByteArray().toStdString();
}

bool DriveListWidget::SetDrive(const std::string& path) {
  auto parts = SplitPath(path);
  int index = parts.empty() ? -1 : findData(QByteArray::fromStdString(parts[0]));
  if (index < 0) return false;
  setCurrentIndex(index);
  Chosen(index);
  return current_ == index;
}

void DriveListWidget::Chosen(int index) {
  std::string root = itemData(index).toByteArray().toStdString();
  auto status = fs::GetStatus(root);
  if (!status || !status->isFolder) {
    // The box already shows the refused item, so it is put back to the index still held in
    // current_.
    setCurrentIndex(current_);
    return;
  }
  bool changed = index != current_;
  current_ = index;
  if (changed && changed_) changed_();
}

}  // namespace lorvane::ui
