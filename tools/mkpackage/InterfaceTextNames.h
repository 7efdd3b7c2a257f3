#pragma once
// Names of the eighteen interface texts, by index; index 8 is unused and has no name (the
// manifest can still set it by its index).
#include <array>
#include <string_view>

namespace lorvane::mkpackage {

inline constexpr std::array<std::string_view, 18> kInterfaceTextNames{
    "languageFlag",  "backText",       "nextText",
    "cancelText",    "installText",    "finishText",
    "removeText",    "removeRestText", "",
    "continueText",  "quitText",       "overwriteText",
    "keepText",      "cancelPrompt1",  "cancelPrompt2",
    "cancelPrompt3", "browsePrompt",   "uninstallHint"};

// Names of the five wizard pages in order.
inline constexpr std::array<std::string_view, 5> kPageNames{"welcome", "agreement", "destination",
                                                            "copying", "finish"};

}  // namespace lorvane::mkpackage
