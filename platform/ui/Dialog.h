#pragma once
// A dialog built from a template (resource type "DIALOG"), modal (DoModal) or modeless
// (Create). Controls get ids, positions and texts from the template; a click on a button is a
// command of its id: IDOK runs OnOK, IDCANCEL OnCancel, other ids the handler registered with
// HandleCommand (or an override of OnCommand).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Window.h"

namespace lorvane::ui {

class DataExchange;

class Dialog : public Window {
 public:
  // The template is read when the window is made, not here: dialog objects may be built
  // before the application object has started.
  explicit Dialog(std::uint32_t templateId, Window* parent = nullptr);
  ~Dialog() override;

  // Runs the dialog modally; the result given to EndDialog, or -1 when the window could not
  // be made (template missing or bad: the reason goes to standard error and, under
  // automation, to the log as a failure).
  int DoModal();
  // Makes a modeless window owned by `parent` (the constructor's parent when null); shown when
  // the template has WS_VISIBLE. False when the template is missing or bad.
  bool Create(Window* parent = nullptr);
  bool Create(std::uint32_t templateId, Window* parent);
  // Ends a modal run with `result` (a modeless dialog is hidden).
  void EndDialog(int result);

  // Data exchange: save = true reads the controls into the members (and validates), false
  // writes the members into the controls. False when a check failed: its message was shown
  // and the control focused.
  bool UpdateData(bool save = true);

  std::uint32_t TemplateId() const { return templateId_; }
  // Base units of the dialog's font (valid once the window exists).
  const BaseUnits& Units() const { return units_; }
  // Pixels of dialog units (MapDialogRect) with this dialog's font.
  Rect MapDialogRect(int x, int y, int cx, int cy) const;

  // Adds a control to the existing window at a rectangle in pixels (client coordinates), as
  // CreateWindow of a child does; `style` as in a template (WS_VISIBLE to show it at once,
  // WS_BORDER, WS_VSCROLL, LBS_SORT, ...). A null control when the window does not exist.
  Control CreateControl(ControlKind kind, int id, std::string_view textGbk, const Rect& pixels,
                        std::uint32_t style);

 protected:
  // After the controls exist; true lets the first tab stop take the focus. The base calls
  // UpdateData(false).
  virtual bool OnInitDialog();
  // Base: UpdateData(true), then EndDialog(IDOK) when it succeeds.
  virtual void OnOK();
  // Base: EndDialog(IDCANCEL).
  virtual void OnCancel();
  virtual void DoDataExchange(DataExchange& dx);
  void OnCommand(int id) override;
  // Registers the handler of a button's command (clicks of push, check and radio buttons).
  void HandleCommand(int id, std::function<void()> handler);
  // Registers the handler of a control's notification (EN_CHANGE, LBN_SELCHANGE, ...).
  void HandleNotify(int id, int code, std::function<void()> handler);
  void OnNotify(int id, int code) override;

  // Makes the window from the template as a child of `parentWidget` (property pages) or as a
  // top-level window owned by it; false when the template is missing or bad.
  bool MakeWindow(QWidget* parentWidget, bool child);
  Window* ParentWindow() const { return parent_; }

 private:
  void BuildControls(const DialogTemplate& dialog);
  void AddControl(const ControlTemplate& control, int radioGroup, const Rect* pixels);
  void CentreUnlessMoved(const Rect& before);
  QWidget* OwnerWidget(Window* parent) const;

  std::uint32_t templateId_;
  Window* parent_;
  BaseUnits units_;

  std::map<int, std::function<void()>> handlers_;
  std::map<std::pair<int, int>, std::function<void()>> notifyHandlers_;
  bool modal_ = false;
  bool centre_ = false;
  bool visible_ = false;
};

}  // namespace lorvane::ui
