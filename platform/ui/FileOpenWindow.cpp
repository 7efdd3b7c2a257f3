/*
 * Builds and runs a modal window for picking a file on the machine. Run creates the controls,
 * shows a start folder and waits in the modal loop, while clicks, double-clicks and the
 * automation's chooser lead to ShowFolder or Accept. ShowFolder keeps folder_, the list and the
 * drive box in step, and typed names are resolved against folder_. Accept is the one place that
 * sets result_ and ends the loop with IDOK, and Run returns result_ after the widget is released.
 */
#include "platform/ui/FileOpenWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Automation.h"
#include "platform/ui/Font.h"
#include "platform/ui/MachineBrowse.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

// Each list item carries a folder flag and its plain GBK name, because the text shown for a folder
// has brackets around it.
constexpr int kFolderRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kUpId = 1001;

}  // namespace

// Splits at the bars and then pairs the parts up. "Database (*.mdb)|*.mdb|All files (*.*)|*.*||"
// gives five parts, the last one empty, and so two pairs. The result always has at least one
// entry, which CurrentPatterns relies on.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(const std::string& filter) {
  std::vector<std::pair<std::string, std::string>> types;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < filter.size()) {
    std::size_t bar = text::FindFirst(filter, '|', start);
    // Text after the last bar still counts as a part, so a filter without the closing bars works
    // too.
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  // A description left without a partner is dropped, and so is a pair with empty patterns.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    if (!parts[i + 1].empty()) types.emplace_back(parts[i], parts[i + 1]);
  if (types.empty()) types.emplace_back(text::Sys("所有文件 (*.*)"), "*.*");
  return types;
}

FileOpenWindow::FileOpenWindow(const FileOpenDialog& options)
    : options_(options), types_(ParseFileFilter(options.filter)) {}

void FileOpenWindow::Build(QWidget* ownerWidget) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  auto* widget = new WindowWidget(this, ownerWidget, flags);
  AttachWidget(widget);
  widget->setFont(Font::FromPoints(text::Sys("宋体"), 9).ToQFont());
  widget->setWindowTitle(FromGbk(options_.title.empty() ? text::Sys("打开") : options_.title));
  auto* grid = new QGridLayout(widget);
  grid->addWidget(new QLabel(FromGbk(text::Sys("查找范围:")), widget), 0, 0);
  drives_ = new QComboBox(widget);
  for (const auto& drive : MachineDrives())
    drives_->addItem(FromGbk(drive.label), QByteArray::fromStdString(drive.root));
  grid->addWidget(drives_, 0, 1);
  auto* up = new QPushButton(FromGbk(text::Sys("向上")), widget);
  RegisterControl(kUpId, up);
  QObject::connect(up, &QPushButton::clicked, widget, [this] { OnCommand(kUpId); });
  grid->addWidget(up, 0, 2);
  folderLabel_ = new QLabel(widget);
  grid->addWidget(folderLabel_, 1, 0, 1, 3);
  list_ = new QListWidget(widget);
  grid->addWidget(list_, 2, 0, 1, 3);
  grid->addWidget(new QLabel(FromGbk(text::Sys("文件名:")), widget), 3, 0);
  name_ = new QLineEdit(FromGbk(options_.fileName), widget);
  RegisterControl(1152, name_);
  grid->addWidget(name_, 3, 1);
  grid->addWidget(new QLabel(FromGbk(text::Sys("文件类型:")), widget), 4, 0);
  typeBox_ = new QComboBox(widget);
  for (const auto& [description, patterns] : types_) typeBox_->addItem(FromGbk(description));
  grid->addWidget(typeBox_, 4, 1);
  // The two buttons go into the third column of rows 3 and 4, beside the file name and the file
  // type.
  int row = 3;
  for (int id : {IDOK, IDCANCEL}) {
    auto* button = new QPushButton(FromGbk(text::Sys(id == IDOK ? "打开(&O)" : "取消")), widget);
    button->setAutoDefault(false);
    RegisterControl(id, button);
    QObject::connect(button, &QPushButton::clicked, widget, [this, id] { OnCommand(id); });
    grid->addWidget(button, row++, 2);
  }
  // As the system's own open-file dialog, this one can be made larger.
  widget->SetSizable(true);
  widget->resize(440, 320);
  // activated is emitted for a user's choice only, so the setCurrentIndex in ShowFolder does not
  // come back here.
  QObject::connect(drives_, &QComboBox::activated, widget, [this](int index) {
    ShowFolder(drives_->itemData(index).toByteArray().toStdString());
  });
  // Showing the same folder again applies the newly chosen patterns.
  QObject::connect(typeBox_, &QComboBox::activated, widget, [this] { ShowFolder(folder_); });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, widget,
                   [this](QListWidgetItem* item) { Activate(item); });
  QObject::connect(list_, &QListWidget::itemClicked, widget, [this](QListWidgetItem* item) {
    // A click on a folder leaves the name box alone, so a proposed or typed name survives looking
    // around.
    if (!item->data(kFolderRole).toBool()) name_->setText(item->text());
  });
}

std::string FileOpenWindow::CurrentPatterns() const {
  int index = typeBox_ ? typeBox_->currentIndex() : 0;
  // A box without a selection reports -1, which the clamp turns into the first type.
  return types_[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(types_.size()) - 1))]
      .second;
}

// Makes a folder current and refills the list, folders first and then the files that match the
// chosen type. Folders are listed whatever the patterns are, so the user can still move through
// them.
void FileOpenWindow::ShowFolder(const std::string& folder) {
  folder_ = folder;
  folderLabel_->setText(FromGbk(folder));
  list_->clear();
  for (const auto& name : SubFolders(folder)) {
    auto* item =
        new QListWidgetItem(QStringLiteral("[") + FromGbk(name) + QStringLiteral("]"), list_);
    item->setData(kFolderRole, true);
    item->setData(kNameRole, QByteArray::fromStdString(name));
  }
  for (const auto& name : FilesMatching(folder, CurrentPatterns())) {
    auto* item = new QListWidgetItem(FromGbk(name), list_);
    item->setData(kFolderRole, false);
    item->setData(kNameRole, QByteArray::fromStdString(name));
  }
  // The folder may have been reached by typing, by going up or through the automation, so the
  // drive box is set to match its root.
  auto parts = SplitPath(folder);
  if (!parts.empty()) {
    int index = drives_->findData(QByteArray::fromStdString(parts[0]));
    if (index >= 0) drives_->setCurrentIndex(index);
  }
}

void FileOpenWindow::Activate(QListWidgetItem* item) {
  // The stored name is used, not the item's text, so the brackets never get into a path.
  std::string name = item->data(kNameRole).toByteArray().toStdString();
  if (item->data(kFolderRole).toBool())
    ShowFolder(JoinPath(folder_, name));
  else
    Accept(name);
}

// A typed name: a folder opens, a file (with the default extension when it has none) ends the
// dialog, unless it must exist and does not.
bool FileOpenWindow::Accept(const std::string& typed) {
  if (typed.empty()) return false;
  // A name that is not a full path is taken relative to the folder shown.
  std::string path = SplitPath(typed).empty() ? JoinPath(folder_, typed) : typed;
  // This comes before the default extension is added; otherwise typing the name of a folder would
  // look for a file with that extension.
  if (auto status = fs::GetStatus(path); status && status->isFolder) {
    ShowFolder(path);
    name_->clear();
    return false;
  }
  // The dot is searched from the last backslash on, so one in a folder name does not count: with
  // the default "mdb", "C:\v1.2\data" becomes "C:\v1.2\data.mdb".
  std::size_t slash = text::FindLast(path, '\\');
  if (!options_.defaultExt.empty() &&
      text::FindFirst(path, '.', slash == std::string::npos ? 0 : slash) == std::string::npos)
    path += "." + options_.defaultExt;
  if (options_.fileMustExist && !fs::Exists(path)) {
    MessageBox(this, path + text::Sys("\r\n找不到文件。\r\n请检查文件名是否正确。"),
               GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
    // The loop is not ended, so the user can correct the name in the same dialog.
    return false;
  }
  result_ = path;
  EndModalLoop(IDOK);
  return true;
}

// Chooses a file for the automation by the way a user would take: show its folder, fill in the
// name, press OK. A path that is not full, or a file that must exist and does not, is reported as
// a failure before the window is touched.
Result<> FileOpenWindow::Choose(const std::string& path) {
  if (SplitPath(path).empty()) return Failed("not a full path: " + text::GbkToUtf8(path));
  if (options_.fileMustExist && !fs::Exists(path))
    return Failed("no file " + text::GbkToUtf8(path));
  // The folder comes first, because Accept joins the bare name to folder_. For "C:\data\a.mdb" the
  // box gets "a.mdb".
  ShowFolder(ParentPath(path));
  std::size_t slash = text::FindLast(path, '\\');
  name_->setText(FromGbk(path.substr(slash + 1)));
  OnCommand(IDOK);
  return {};
}

void FileOpenWindow::OnCommand(int id) {
  if (id == IDOK)
    Accept(ToGbk(name_->text()));
  else if (id == IDCANCEL)
    EndModalLoop(IDCANCEL);
  else if (id == kUpId)
    ShowFolder(ParentPath(folder_));
}

std::optional<std::string> FileOpenWindow::Run(const Window* owner) {
  Build(owner ? owner->Widget() : nullptr);
  QWidget* w = Widget();
  w->move((ScreenWidth() - w->width()) / 2, (ScreenHeight() - w->height()) / 2);
  std::string start = options_.initialFolder;
  auto status = fs::GetStatus(start);
  // An empty start folder, or one that is missing or is a file, falls back to the root of C.
  if (start.empty() || !status || !status->isFolder) start = "C:\\";
  ShowFolder(start);
  // The chooser captures this window, so it is registered only while the modal loop runs and
  // removed before the widget is released.
  Automation::Instance().SetChooser(w, [this](const std::string& path) { return Choose(path); });
  int result = RunModalLoop();
  Automation::Instance().RemoveChooser(w);
  ReleaseWidget();
  // Closing by anything but an accepted file gives no value.
  if (result != IDOK || result_.empty()) return std::nullopt;
  return result_;
}

}  // namespace lorvane::ui
