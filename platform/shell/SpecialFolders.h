#pragma once
// Special folders of the machine by CSIDL, as SHGetFolderPath gives them: GBK Windows paths
// without a trailing backslash.
#include <optional>
#include <string>

namespace lorvane::shell {

inline constexpr int kCsidlDesktop = 0x0000;
inline constexpr int kCsidlPrograms = 0x0002;
inline constexpr int kCsidlPersonal = 0x0005;
inline constexpr int kCsidlFavorites = 0x0006;
inline constexpr int kCsidlStartup = 0x0007;
inline constexpr int kCsidlRecent = 0x0008;
inline constexpr int kCsidlSendTo = 0x0009;
inline constexpr int kCsidlStartMenu = 0x000B;
inline constexpr int kCsidlMyMusic = 0x000D;
inline constexpr int kCsidlMyVideo = 0x000E;
inline constexpr int kCsidlDesktopDirectory = 0x0010;
inline constexpr int kCsidlNetHood = 0x0013;
inline constexpr int kCsidlFonts = 0x0014;
inline constexpr int kCsidlTemplates = 0x0015;
inline constexpr int kCsidlCommonStartMenu = 0x0016;
inline constexpr int kCsidlCommonPrograms = 0x0017;
inline constexpr int kCsidlCommonStartup = 0x0018;
inline constexpr int kCsidlCommonDesktopDirectory = 0x0019;
inline constexpr int kCsidlAppData = 0x001A;
inline constexpr int kCsidlPrintHood = 0x001B;
inline constexpr int kCsidlLocalAppData = 0x001C;
inline constexpr int kCsidlCommonFavorites = 0x001F;
inline constexpr int kCsidlInternetCache = 0x0020;
inline constexpr int kCsidlCookies = 0x0021;
inline constexpr int kCsidlHistory = 0x0022;
inline constexpr int kCsidlCommonAppData = 0x0023;
inline constexpr int kCsidlWindows = 0x0024;
inline constexpr int kCsidlSystem = 0x0025;
inline constexpr int kCsidlProgramFiles = 0x0026;
inline constexpr int kCsidlMyPictures = 0x0027;
inline constexpr int kCsidlProfile = 0x0028;
inline constexpr int kCsidlProgramFilesCommon = 0x002B;
inline constexpr int kCsidlCommonDocuments = 0x002E;
// OR'ed into a CSIDL: create the folder (and its parents) when it is missing.
inline constexpr int kCsidlFlagCreate = 0x8000;

// The folder of a CSIDL on the current machine (CSIDL_DESKTOP gives the desktop folder, as
// SHGetSpecialFolderPath does), whether or not it exists unless kCsidlFlagCreate is set.
// Nothing for a CSIDL without a folder, or when the folder was to be created and could not be.
std::optional<std::string> SpecialFolderPath(int csidl);

}  // namespace lorvane::shell
