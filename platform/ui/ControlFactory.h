#pragma once
// Widgets for the controls of a dialog template.
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"

class QWidget;

namespace lorvane::ui {

// The widget of one control, child of `parent`, placed in pixels; `radioGroup` numbers the
// group a radio button belongs to.
QWidget* MakeControlWidget(const ControlTemplate& control, QWidget* parent, const BaseUnits& units,
                           int radioGroup);
// The same placed at a rectangle in pixels (the template's position is not used).
QWidget* MakeControlWidget(const ControlTemplate& control, QWidget* parent, const Rect& pixels,
                           int radioGroup);

}  // namespace lorvane::ui
