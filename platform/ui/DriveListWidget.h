#pragma once
// The drive selector of the tools: the machine's drives. A drive whose folder is not there is
// not ready: choosing it is refused silently and the selection stays.
#include <QComboBox>
#include <functional>
#include <string>

namespace lorvane::ui {

class DriveListWidget : public QComboBox {
 public:
  explicit DriveListWidget(QWidget* parent);

  // The chosen drive's root, "C:\".
  std::string Drive() const;
  // Chooses the drive of a path; false when it has none or the drive is not ready.
  bool SetDrive(const std::string& path);
  void OnDriveChange(std::function<void()> handler) { changed_ = std::move(handler); }

 private:
  void Chosen(int index);

  int current_ = -1;
  std::function<void()> changed_;
};

}  // namespace lorvane::ui
