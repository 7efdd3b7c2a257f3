/*
 * Runs a wizard: DoModal builds the frame and buttons, shows the first page and loops until a
 * button or EndDialog ends the run. A button press arrives in OnCommand, which asks the current
 * page's handler, and a move then goes through ChangePage. Page windows are made on their first
 * showing and only hidden afterwards. active_ is the index of the shown page, or -1 outside a run,
 * and page lookups depend on it.
 */
#include "platform/ui/PropertySheet.h"

#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "platform/ui/Automation.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Font.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WindowWidget.h"

namespace lorvane::ui {

namespace {

// The button row in dialog units: margin, button size, gap.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

struct ButtonSpec {
  int id;
  std::string_view caption;
};
// The order here is the order of creation and also the Tab order of the buttons.
constexpr ButtonSpec kButtons[] = {
    {ID_WIZBACK, "< 上一步(&B)"},
    {ID_WIZNEXT, "下一步(&N) >"},
    {ID_WIZFINISH, "完成"},
    {IDCANCEL, "取消"},
    {IDHELP, "帮助"},
};

}  // namespace

PropertySheet::PropertySheet(std::string_view captionGbk, Window* parent, int firstPage)
    : caption_(captionGbk), parent_(parent), firstPage_(firstPage) {}

PropertySheet::~PropertySheet() = default;

// Only the pointer is kept and the sheet never deletes it, so the page must outlive the sheet's
// use of it.
void PropertySheet::AddPage(PropertyPage* page) {
  page->sheet_ = this;
  pages_.push_back(page);
}

PropertyPage* PropertySheet::GetPage(int index) const {
  // An index out of range gives null, so GetActivePage can pass the -1 of active_ straight in.
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

PropertyPage* PropertySheet::GetActivePage() const { return GetPage(active_); }

int PropertySheet::IndexOfTemplate(int templateId) const {
  // With two pages of the same template the first one added is found.
  for (int i = 0; i < GetPageCount(); ++i)
    if (static_cast<int>(pages_[static_cast<std::size_t>(i)]->TemplateId()) == templateId) return i;
  return -1;
}

bool PropertySheet::MakeSheet() {
  if (pages_.empty()) return false;
  int pageCx = 0, pageCy = 0;
  BaseUnits units{6, 12};
  std::string face = text::Sys("宋体");
  int points = 9;
  // The page area takes the largest width and the largest height separately: pages of 200x140 and
  // 180x160 units give 200x160. Font and base units come from the first page alone and then apply
  // to the whole sheet.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    Result<DialogTemplate> t = LoadDialogTemplate(pages_[i]->TemplateId());
    if (!t) continue;  // reported when the page is made
    if (i == 0) {
      face = t->fontName;
      points = t->fontPoints;
      units = DialogBaseUnits(face, points);
    }
    pageCx = std::max(pageCx, t->cx);
    pageCy = std::max(pageCy, t->cy);
  }
  QWidget* owner = parent_ ? parent_->Widget() : nullptr;
  Qt::WindowFlags flags = (owner ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint;
  auto* widget = new WindowWidget(this, owner, flags);
  // The widget must be attached before MakeButtons and LayOut, which both fetch it through
  // Widget(). LayOut also needs pageRect_, units_ and the finished buttons.
  AttachWidget(widget);
  widget->setFont(Font::FromPoints(face, points).ToQFont());
  widget->setWindowTitle(FromGbk(caption_));
  pageRect_ = DialogToPixels(0, 0, pageCx, pageCy, units);
  units_ = units;
  MakeButtons();
  LayOut();
  return true;
}

void PropertySheet::MakeButtons() {
  QWidget* widget = Widget();
  for (const auto& entry : kButtons) {
    auto* button = new QPushButton(FromGbk(text::Sys(entry.caption)), widget);
    button->setAutoDefault(false);
    // Both carry the default mark because Finish takes Next's place and only one of them is shown
    // at a time.
    if (entry.id == ID_WIZNEXT || entry.id == ID_WIZFINISH)
      button->setProperty(kDefaultButtonProperty, true);
    RegisterControl(entry.id, button);
    int id = entry.id;
    // With the sheet's widget as context, Qt drops the connection when the widget is destroyed.
    QObject::connect(button, &QPushButton::clicked, widget, [this, id] { OnCommand(id); });
  }
  GetDlgItem(ID_WIZFINISH).Show(false);
  auto* line = new QFrame(widget);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setObjectName(QStringLiteral("separator"));
}

// Page above, an etched line, and the buttons at the bottom right: Back and Next side by side,
// then Cancel and Help.
void PropertySheet::LayOut() {
  QWidget* widget = Widget();
  int margin = DialogToPixelsX(kMargin, units_);
  int marginY = DialogToPixelsY(kMargin, units_);
  int bw = DialogToPixelsX(kButtonWidth, units_);
  int bh = DialogToPixelsY(kButtonHeight, units_);
  // Example: a page 300 high, marginY 10 and bh 21 put the line at 305, the buttons at 317 and the
  // bottom of the client area at 348.
  int lineY = pageRect_.Height() + marginY / 2;
  int buttonsY = lineY + 2 + marginY;
  // Four button widths are enough for five buttons, since Next and Finish share one place.
  int width = std::max(pageRect_.Width(), 4 * bw + 3 * margin);
  int height = buttonsY + bh + marginY;
  GetWindowWidget()->SetClientSize(QSize(width, height));
  if (auto* line =
          widget->findChild<QFrame*>(QStringLiteral("separator"), Qt::FindDirectChildrenOnly))
    line->setGeometry(margin, lineY, width - 2 * margin, 2);
  // Places run from right to left. With width 400, margin 10 and bw 75, Help is at 315, Cancel at
  // 230, Next and Finish at 145, and Back at 70, touching Next.
  int x = width - margin - bw;
  auto place = [&](int id) { GetDlgItem(id).Move(Rect::FromSize(x, buttonsY, bw, bh)); };
  place(IDHELP);
  x -= bw + margin;
  place(IDCANCEL);
  x -= bw + margin;
  place(ID_WIZNEXT);
  place(ID_WIZFINISH);
  x -= bw;
  place(ID_WIZBACK);
}

int PropertySheet::DoModal() {
  // A sheet that is already showing is refused, as is one without pages.
  if (IsWindow() || !MakeSheet()) return -1;
  NoteGeometry(true);
  NoteGeometry(false);
  // The first index is clamped, so 5 with three pages opens the last one. The clamp needs at least
  // one page, which MakeSheet has made sure of. No page is current yet, so there is none to ask; a
  // first page that refuses in OnSetActive ends the run with -1.
  if (!ChangePage(std::clamp(firstPage_, 0, GetPageCount() - 1), false)) {
    ReleaseWidget();
    return -1;
  }
  CentreOnScreen();
  int result = RunModalLoop();
  active_ = -1;
  // The window may already be gone when the loop returns, so it is released only if it still
  // exists.
  if (IsWindow()) {
    ReleaseWidget();
    OnDestroy();
  }
  return result;
}

void PropertySheet::EndDialog(int result) { EndModalLoop(result); }

void PropertySheet::SetWizardButtons(unsigned flags) {
  buttons_ = flags;
  GetDlgItem(ID_WIZBACK).Enable((flags & PSWIZB_BACK) != 0);
  // Either finish flag swaps Next for Finish, but only PSWIZB_FINISH enables it. BACK | FINISH
  // therefore shows Back and Finish enabled and hides Next.
  bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  Control next = GetDlgItem(ID_WIZNEXT);
  Control done = GetDlgItem(ID_WIZFINISH);
  next.Show(!finish);
  next.Enable((flags & PSWIZB_NEXT) != 0);
  done.Show(finish);
  done.Enable((flags & PSWIZB_FINISH) != 0);
}

// As in the system's sheets, Tab goes through the page's controls first and then the buttons.
void PropertySheet::TabToButtonsAfter(QWidget* pageWidget) {
  QWidget* last = pageWidget;
  // The focus chain is a ring, so the walk stops on leaving the page's widgets or on coming back
  // to the start. The last widget inside the page is where the buttons are joined on.
  for (QWidget* w = pageWidget->nextInFocusChain(); w != pageWidget && pageWidget->isAncestorOf(w);
       w = w->nextInFocusChain())
    last = w;
  for (const auto& entry : kButtons) {
    // The base class lookup is named on purpose: the override would also search the current page,
    // where a control could have the same id.
    QWidget* button = Window::FindControl(entry.id);
    if (!button) continue;
    QWidget::setTabOrder(last, button);
    last = button;
  }
}

bool PropertySheet::MakePage(PropertyPage* page) {
  // A page made earlier is kept as it is, so its OnInitDialog does not run again when the user
  // returns to it.
  if (page->IsWindow()) return true;
  if (!page->MakeWindow(Widget(), true)) return false;
  page->Widget()->setGeometry(pageRect_.left, pageRect_.top, pageRect_.Width(), pageRect_.Height());
  page->Widget()->setEnabled(true);
  // Kept hidden until OnSetActive has accepted the page, so a refused page never appears.
  page->Widget()->setVisible(false);
  TabToButtonsAfter(page->Widget());
  page->OnInitDialog();
  // OnInitDialog can close the page's window, so its existence is checked once more.
  return page->IsWindow();
}

// Asks the current page, makes the next one, asks it too, and only then swaps what is visible.
// During the next page's OnSetActive, active_ still names the old page, so GetActivePage and
// control lookups by id answer for that one. On a refusal the old page stays visible and current.
bool PropertySheet::ChangePage(int index, bool askCurrent) {
  PropertyPage* next = GetPage(index);
  if (!next || !IsWindow()) return false;
  PropertyPage* current = GetActivePage();
  if (askCurrent && current && !current->OnKillActive()) return false;
  if (!MakePage(next) || !next->OnSetActive()) return false;
  if (current && current != next && current->Widget()) current->Widget()->setVisible(false);
  next->Widget()->setVisible(true);
  active_ = index;
  Automation::Instance().LogPage(index + 1);
  return true;
}

bool PropertySheet::SetActivePage(int index) { return ChangePage(index, true); }

bool PropertySheet::SetActivePage(PropertyPage* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  // A page that was never added is not found and gives false.
  return it != pages_.end() && SetActivePage(static_cast<int>(it - pages_.begin()));
}

void PropertySheet::PressButton(int id) { OnCommand(id); }

void PropertySheet::OnCommand(int id) {
  switch (id) {
    case ID_WIZBACK:
      GoBack();
      break;
    case ID_WIZNEXT:
      GoNext();
      break;
    case ID_WIZFINISH:
      Finish();
      break;
    case IDCANCEL:
      Cancel();
      break;
    default:
      break;
  }
}

// The page's answer: 0 the neighbour, -1 stay, else the template id of the page to show.
void PropertySheet::GoBack() {
  PropertyPage* page = GetActivePage();
  if (!page) return;
  int answer = page->OnWizardBack();
  if (answer == -1) return;
  // Back from page 0 gives -1, and so does an unknown template id; both leave the page where it
  // is.
  int target = answer == 0 ? active_ - 1 : IndexOfTemplate(answer);
  if (target >= 0) ChangePage(target, true);
}

void PropertySheet::GoNext() {
  PropertyPage* page = GetActivePage();
  if (!page) return;
  int answer = page->OnWizardNext();
  if (answer == -1) return;
  int target = answer == 0 ? active_ + 1 : IndexOfTemplate(answer);
  // Next on the last page gives an index equal to the page count, so nothing happens. The page's
  // OnKillActive is asked after OnWizardNext, inside ChangePage, and can still stop the move.
  if (target >= 0 && target < GetPageCount()) ChangePage(target, true);
}

void PropertySheet::Finish() {
  PropertyPage* page = GetActivePage();
  if (page && page->OnWizardFinish()) EndModalLoop(ID_WIZFINISH);
}

void PropertySheet::Cancel() {
  PropertyPage* page = GetActivePage();
  // With no current page there is none to ask, so the run simply ends.
  if (!page || page->OnQueryCancel()) EndModalLoop(IDCANCEL);
}

QWidget* PropertySheet::FindControl(int id) const {
  // The sheet's own controls win over a page control with the same id. Otherwise only the current
  // page is searched, not the hidden ones.
  if (QWidget* own = Window::FindControl(id)) return own;
  PropertyPage* page = GetActivePage();
  return page ? page->FindControl(id) : nullptr;
}

}  // namespace lorvane::ui
