#pragma once
// System metrics of the primary screen, in pixels (SM_CXSCREEN, SM_CYSCREEN).
namespace lorvane::ui {

int ScreenWidth();
int ScreenHeight();
// Logical dots per inch of the primary screen (LOGPIXELSX, LOGPIXELSY); 96 without a screen.
int ScreenDpiX();
int ScreenDpiY();

}  // namespace lorvane::ui
