/*
 * Shows the machine's folders as a tree and returns the path of the selected one. The tree starts
 * with the drives, and Expand reads a folder's children the first time they are needed, whether
 * the user opens it or Select walks through it. Each change of the current item goes through
 * SelectionChanged, which sets the OK button and then tells the browser's callback. Run builds the
 * window, applies the initial selection, reports Initialized and only then enters the modal loop.
 */
#include "platform/ui/FolderBrowserDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/text/Gbk.h"
#include "platform/ui/Automation.h"
#include "platform/ui/Font.h"
#include "platform/ui/MachineBrowse.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;

QTreeWidgetItem* AddFolderItem(QTreeWidgetItem* parent, const QString& label,
                               const std::string& path) {
  auto* item = new QTreeWidgetItem(parent, QStringList(label));
  item->setData(0, kPathRole, QByteArray::fromStdString(path));
  // The expand mark is shown before any child is known, since without it the user could not open
  // the folder and have it read.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

}  // namespace

void FolderBrowserDialog::Build(QWidget* ownerWidget) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  auto* widget = new WindowWidget(this, ownerWidget, flags);
  AttachWidget(widget);
  widget->setFont(Font::FromPoints(text::Sys("宋体"), 9).ToQFont());
  widget->setWindowTitle(
      FromGbk(browser_.caption.empty() ? text::Sys("浏览文件夹") : browser_.caption));
  auto* rows = new QVBoxLayout(widget);
  auto* hint = new QLabel(FromGbk(browser_.hint), widget);
  hint->setWordWrap(true);
  rows->addWidget(hint);
  status_ = new QLabel(widget);
  status_->setWordWrap(true);
  rows->addWidget(status_);
  tree_ = new QTreeWidget(widget);
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  rows->addWidget(tree_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int id : {IDOK, IDCANCEL}) {
    auto* button = new QPushButton(FromGbk(text::Sys(id == IDOK ? "确定" : "取消")), widget);
    button->setAutoDefault(false);
    RegisterControl(id, button);
    QObject::connect(button, &QPushButton::clicked, widget, [this, id] { OnCommand(id); });
    buttons->addWidget(button);
  }
  rows->addLayout(buttons);
  widget->SetClientSize(QSize(320, 360));
  // The tree is filled before its signals are connected, so building it does not reach the
  // callback.
  FillDrives();
  QObject::connect(tree_, &QTreeWidget::itemExpanded, widget,
                   [this](QTreeWidgetItem* item) { Expand(item); });
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, widget, [this] { SelectionChanged(); });
}

void FolderBrowserDialog::FillDrives() {
  // This item gets no path, so selecting it yields an empty path, which disables OK.
  computer_ = new QTreeWidgetItem(tree_, QStringList(FromGbk(text::Sys("我的电脑"))));
  for (const auto& drive : MachineDrives())
    AddFolderItem(computer_, FromGbk(drive.label), drive.root);
  computer_->setExpanded(true);
}

// Subfolders are read when a folder is first opened.
void FolderBrowserDialog::Expand(QTreeWidgetItem* item) {
  // The top item already has its drives, and a loaded folder is not read again, which would add
  // its children twice.
  if (item == computer_ || item->data(0, kLoadedRole).toBool()) return;
  item->setData(0, kLoadedRole, true);
  std::string path = item->data(0, kPathRole).toByteArray().toStdString();
  auto names = SubFolders(path);
  for (const auto& name : names) AddFolderItem(item, FromGbk(name), JoinPath(path, name));
  // Now that the folder is known to be empty, the expand mark is taken away.
  if (names.empty()) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

std::string FolderBrowserDialog::SelectedPath() const {
  QTreeWidgetItem* item = tree_ ? tree_->currentItem() : nullptr;
  return item ? item->data(0, kPathRole).toByteArray().toStdString() : std::string();
}

void FolderBrowserDialog::SelectionChanged() {
  std::string path = SelectedPath();
  // OK is set before the callback runs, so that a callback can overrule it with EnableOk.
  GetDlgItem(IDOK).Enable(!path.empty());
  if (browser_.callback) browser_.callback(browser_, FolderBrowser::Event::SelectionChanged, path);
}

// Walks down from the top item one path part at a time, comparing names without regard to case.
// For "C:\Data\Logs" it finds the drive, then Data, then Logs. If a part is missing, the levels
// opened so far stay open but the selection does not change.
bool FolderBrowserDialog::Select(const std::string& path) {
  auto parts = SplitPath(path);
  if (parts.empty() || !tree_) return false;
  QTreeWidgetItem* item = computer_;
  for (const auto& part : parts) {
    // The children are loaded directly because the search below needs them at once, and an item
    // that is already open would not emit itemExpanded.
    Expand(item);
    item->setExpanded(true);
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < item->childCount() && !found; ++i) {
      std::string childPath = item->child(i)->data(0, kPathRole).toByteArray().toStdString();
      auto childParts = SplitPath(childPath);
      if (!childParts.empty() && text::EqualsNoCase(childParts.back(), part))
        found = item->child(i);
    }
    if (!found) return false;
    item = found;
  }
  // Changing the current item runs SelectionChanged, and with it the callback, before this call
  // returns.
  tree_->setCurrentItem(item);
  tree_->scrollToItem(item);
  return true;
}

void FolderBrowserDialog::SetStatusText(const std::string& gbk) {
  if (status_) status_->setText(FromGbk(gbk));
}

Result<> FolderBrowserDialog::Choose(const std::string& path) {
  if (!Select(path)) return Failed("no folder " + text::GbkToUtf8(path));
  // The callback may have disabled OK for this folder, and then the automation is refused just as
  // a user would be.
  Control ok = GetDlgItem(IDOK);
  if (!ok.IsEnabled()) return Failed("OK is disabled for " + text::GbkToUtf8(path));
  OnCommand(IDOK);
  return {};
}

void FolderBrowserDialog::OnCommand(int id) {
  if (id == IDOK || id == IDCANCEL) EndModalLoop(id);
}

std::optional<std::string> FolderBrowserDialog::Run(const Window* owner) {
  QWidget* ownerWidget = owner ? owner->Widget() : nullptr;
  Build(ownerWidget);
  QWidget* w = Widget();
  w->move((ScreenWidth() - w->width()) / 2, (ScreenHeight() - w->height()) / 2);
  // OK is off until something is selected; this must come before Select, whose selection change
  // may turn it on.
  GetDlgItem(IDOK).Enable(false);
  if (!browser_.initialSelection.empty()) Select(browser_.initialSelection);
  // Initialized is sent after the initial selection, so it carries that path; a SelectionChanged
  // event can therefore reach the callback earlier.
  if (browser_.callback)
    browser_.callback(browser_, FolderBrowser::Event::Initialized, SelectedPath());
  Automation::Instance().SetChooser(w, [this](const std::string& path) { return Choose(path); });
  int result = RunModalLoop();
  Automation::Instance().RemoveChooser(w);
  // The path is read from the tree, so this has to happen before the widget that holds the tree is
  // released.
  std::string path = SelectedPath();
  ReleaseWidget();
  if (result != IDOK || path.empty()) return std::nullopt;
  return path;
}

}  // namespace lorvane::ui
