#pragma once
// "choose WINPATH" of the automation on a window with drive and folder lists: the path's drive
// is chosen in every drive list, then the folder made current in every folder list, as a user's
// drive change and double-clicks would; a failure says why the path could not be chosen.
#include <string>

#include "platform/base/Result.h"

class QWidget;

namespace lorvane::ui {

Result<> ChooseInFolderLists(QWidget* window, const std::string& pathGbk);

}  // namespace lorvane::ui
