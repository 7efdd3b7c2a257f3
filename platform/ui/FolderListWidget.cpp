/*
 * Shows the current folder as a tree of its ancestors with its own subfolders below it. SetPath
 * checks the folder, stores its path in the machine's spelling, rebuilds the tree and calls the
 * change handler; a double-click takes the same way. Expand reads other folders only when they are
 * opened, and a flag on each item keeps it from being filled twice.
 */
#include "platform/ui/FolderListWidget.h"

#include <QHeaderView>

#include "platform/fs/Files.h"
#include "platform/ui/MachineBrowse.h"
#include "platform/ui/QtText.h"

namespace lorvane::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;

// The item is made without a parent, so the caller must add it to the tree or to another item,
// which then owns it.
QTreeWidgetItem* MakeItem(const QString& label, const std::string& path) {
  auto* item = new QTreeWidgetItem(QStringList(label));
  item->setData(0, kPathRole, QByteArray::fromStdString(path));
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

std::string PathOf(const QTreeWidgetItem* item) {
  return item->data(0, kPathRole).toByteArray().toStdString();
}

}  // namespace

FolderListWidget::FolderListWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  QObject::connect(this, &QTreeWidget::itemExpanded, this,
                   [this](QTreeWidgetItem* item) { Expand(item); });
  // PathOf returns a copy of the path, which is needed because SetPath clears the tree and deletes
  // the clicked item.
  QObject::connect(this, &QTreeWidget::itemDoubleClicked, this,
                   [this](QTreeWidgetItem* item) { SetPath(PathOf(item)); });
}

bool FolderListWidget::SetPath(const std::string& path) {
  auto status = fs::GetStatus(path);
  auto parts = SplitPath(path);
  if (!status || !status->isFolder || parts.empty()) return false;
  // The names as the machine spells them, found part by part.
  std::string exact = parts[0];
  // If the machine has "Data", then "C:\data" becomes "C:\Data". A part that no listed subfolder
  // matches is kept as given.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::string name = parts[i];
    for (const auto& sub : SubFolders(exact))
      if (text::EqualsNoCase(sub, parts[i])) name = sub;
    exact = JoinPath(exact, name);
  }
  // Rebuild reads path_, and the handler runs last so that it finds both the path and the tree up
  // to date.
  path_ = exact;
  Rebuild();
  if (changed_) changed_();
  return true;
}

// The folders from the drive root down to the current one, then the current one's folders.
void FolderListWidget::Rebuild() {
  clear();
  auto parts = SplitPath(path_);
  QTreeWidgetItem* item = MakeItem(FromGbk(parts[0]), parts[0]);
  addTopLevelItem(item);
  std::string path = parts[0];
  for (std::size_t i = 1; i < parts.size(); ++i) {
    // Marking an ancestor as loaded before opening it stops Expand from listing its other folders.
    // For "C:\a\b" the drive shows only a, and a shows only b.
    item->setData(0, kLoadedRole, true);
    item->setExpanded(true);
    path = JoinPath(path, parts[i]);
    QTreeWidgetItem* child = MakeItem(FromGbk(parts[i]), path);
    item->addChild(child);
    item = child;
  }
  // The current folder is filled first; the signal from setExpanded then finds it loaded and adds
  // nothing.
  Expand(item);
  item->setExpanded(true);
  setCurrentItem(item);
}

void FolderListWidget::Expand(QTreeWidgetItem* item) {
  if (item->data(0, kLoadedRole).toBool()) return;
  item->setData(0, kLoadedRole, true);
  std::string path = PathOf(item);
  auto names = SubFolders(path);
  for (const auto& name : names) item->addChild(MakeItem(FromGbk(name), JoinPath(path, name)));
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

}  // namespace lorvane::ui
