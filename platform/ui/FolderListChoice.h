#pragma once
// "choose WINPATH" of the automation on a window with drive and folder lists: the path's drive
// is chosen in every drive list, then the folder made current in every folder list, as a user's
// drive change and double-clicks would. An error text, empty when it was done.
#include <string>

class QWidget;

namespace lorvane::ui {

std::string ChooseInFolderLists(QWidget* window, const std::string& pathGbk);

}  // namespace lorvane::ui
