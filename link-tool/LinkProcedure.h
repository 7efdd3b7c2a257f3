#pragma once
// The link procedure behind the Command1 button: every table named in the front end's
// ALL_Link_Table is pointed at the chosen back end; then the Net file and the settings rows
// record the path. Each run ends in exactly one message for the user.
#include <string>
#include <string_view>

namespace lorvane::link {

struct LinkMessage {
  std::string text;  // GBK; never holds the password
  unsigned icon;     // MB_ICONSTOP or MB_ICONINFORMATION
};

// The caption of every message box of the tool.
inline constexpr std::string_view kMessageCaption = "System";

// ownFolder: the tool's folder (holding Lorvane.mde, Net and Quarnel.ini); backPath: the text
// of Back_Path. Both are GBK Windows paths.
LinkMessage RunLink(std::string_view ownFolder, std::string_view backPath);

}  // namespace lorvane::link
