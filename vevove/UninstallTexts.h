#pragma once
// The uninstaller's own texts, each in its Chinese (GBK) and English form.
#include <string>
#include <string_view>

namespace lorvane::vevove {

enum class UninstallText {
  PreparingHeadline,  // %s: product name
  CancelCaption,      // the English cancel button; Chinese keeps the resource text
  RemovingHeadline,   // %s: product name
  ReadingFiles,
  DeletingFile,  // %s: the shortened path
  DeletingFileTypes,
  DeletingRightClick,
  DeletingShortcuts,
  DeletingRegistry,
  CompleteHeadline,  // %s: the finish text
  ExitCaption,
  RemainingHeadline,
  LogOpenFailure,
};

// The text in the language chosen; a %s in it replaced by argument (once, as plain text).
std::string Text(UninstallText id, bool chinese, std::string_view argument = {});

}  // namespace lorvane::vevove
