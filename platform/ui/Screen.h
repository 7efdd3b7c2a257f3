#pragma once
// System metrics of the primary screen, in pixels (SM_CXSCREEN, SM_CYSCREEN).
namespace lorvane::ui {

int ScreenWidth();
int ScreenHeight();

}  // namespace lorvane::ui
