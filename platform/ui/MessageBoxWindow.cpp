/*
 * Shows a modal box and returns the id that answered it. Run keeps a fixed order: Build makes the
 * widget and its buttons, the box is centred and logged, RunModalLoop waits, and ReleaseWidget
 * gives the widget up. A button press reaches OnCommand, closing the box reaches OnClose, and
 * either can end the loop with an id. The list in buttons_, worked out once from the type, decides
 * both what is drawn and which answers count.
 */
#include "platform/ui/MessageBoxWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Automation.h"
#include "platform/ui/Font.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

std::vector<int> ButtonsOf(unsigned type) {
  // The low four bits choose the buttons, listed from left to right; MB_YESNO with MB_ICONQUESTION
  // is 0x24, which gives 4 here and 0x20 in IconOf. An unknown value gets a single OK.
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {IDOK};
  }
}

// Labels of a Chinese (PRC) system.
std::string_view LabelOf(int id) {
  switch (id) {
    case IDOK:
      return "确定";
    case IDCANCEL:
      return "取消";
    case IDABORT:
      return "中止(&A)";
    case IDRETRY:
      return "重试(&R)";
    case IDIGNORE:
      return "忽略(&I)";
    case IDYES:
      return "是(&Y)";
    case IDNO:
      return "否(&N)";
    default:
      return "";
  }
}

QStyle::StandardPixmap IconOf(unsigned type) {
  switch (type & 0xF0) {
    case MB_ICONHAND:
      return QStyle::SP_MessageBoxCritical;
    case MB_ICONQUESTION:
      return QStyle::SP_MessageBoxQuestion;
    case MB_ICONEXCLAMATION:
      return QStyle::SP_MessageBoxWarning;
    case MB_ICONASTERISK:
      return QStyle::SP_MessageBoxInformation;
    default:
      // SP_CustomBase stands for no icon; Build then leaves the picture out.
      return QStyle::SP_CustomBase;
  }
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(std::string_view textGbk, std::string_view captionGbk,
                                   unsigned type)
    : text_(textGbk), caption_(captionGbk), type_(type), buttons_(ButtonsOf(type)) {}

void MessageBoxWindow::Build(QWidget* ownerWidget) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (type_ & MB_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  auto* widget = new WindowWidget(this, ownerWidget, flags);
  widget->SetQuietShow(true);
  AttachWidget(widget);
  // 9 points come to (9 * 96 + 36) / 72 = 12 pixels, rounded down.
  widget->setFont(Font::FromPoints(text::Sys("宋体"), 9).ToQFont());
  widget->setWindowTitle(FromGbk(caption_));

  auto* rows = new QVBoxLayout(widget);
  auto* body = new QHBoxLayout;
  if (auto icon = IconOf(type_); icon != QStyle::SP_CustomBase) {
    auto* picture = new QLabel(widget);
    picture->setPixmap(widget->style()->standardIcon(icon).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    body->addWidget(picture);
  }
  auto* text =
      new QLabel(FromGbk(text_).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), widget);
  // Qt would otherwise guess the format and could read text with tags in it as rich text.
  text->setTextFormat(Qt::PlainText);
  text->setWordWrap(true);
  // Long text wraps at two thirds of the screen, 1280 of 1920 pixels, but the limit is never under
  // 200.
  text->setMaximumWidth(std::max(200, ScreenWidth() * 2 / 3));
  body->addWidget(text, 1);
  rows->addLayout(body);

  auto* row = new QHBoxLayout;
  row->addStretch();
  // In a box with one button MB_DEFBUTTON2 falls back to the first, which keeps the index inside
  // the list.
  std::size_t defaultIndex = (type_ & MB_DEFBUTTON2) && buttons_.size() > 1 ? 1 : 0;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    int id = buttons_[i];
    auto* button = new QPushButton(FromGbk(text::Sys(LabelOf(id))), widget);
    button->setAutoDefault(false);
    button->setMinimumWidth(75);
    if (i == defaultIndex) {
      button->setProperty(kDefaultButtonProperty, true);
      button->setDefault(true);
      button->setFocus();
    }
    RegisterControl(id, button);
    QObject::connect(button, &QPushButton::clicked, widget, [this, id] { OnCommand(id); });
    row->addWidget(button);
  }
  row->addStretch();
  rows->addLayout(row);
  // A message box has the size its text and buttons need, and keeps it.
  rows->setSizeConstraint(QLayout::SetFixedSize);
  // Sized before it is shown, because Run needs the width and height to centre it.
  widget->adjustSize();
}

int MessageBoxWindow::Run(const Window* owner) {
  QWidget* ownerWidget = owner ? owner->Widget() : nullptr;
  Build(ownerWidget);
  QWidget* w = Widget();
  // Centred over the owner if that is visible, else on the screen: an owner 322 wide at x 100 and
  // a box 200 wide give 100 + 122 / 2 = 161.
  QRect area = ownerWidget && ownerWidget->isVisible()
                   ? QRect(ownerWidget->mapToGlobal(QPoint(0, 0)), ownerWidget->size())
                   : QRect(0, 0, ScreenWidth(), ScreenHeight());
  w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
  // Logged before the loop, which does not return until the box is answered.
  Automation::Instance().LogMessage(caption_, text_);
  int result = RunModalLoop();
  ReleaseWidget();
  return result;
}

void MessageBoxWindow::OnCommand(int id) {
  // An id that is not among the box's buttons is ignored, so the caller gets only an answer the
  // box offered.
  if (std::find(buttons_.begin(), buttons_.end(), id) != buttons_.end()) EndModalLoop(id);
}

// The close box and Esc answer Cancel, or OK in a box with only OK; other boxes stay.
void MessageBoxWindow::OnClose() {
  if (std::find(buttons_.begin(), buttons_.end(), IDCANCEL) != buttons_.end())
    EndModalLoop(IDCANCEL);
  else if (buttons_.size() == 1 && buttons_[0] == IDOK)
    EndModalLoop(IDOK);
}

}  // namespace lorvane::ui
