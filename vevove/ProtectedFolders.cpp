/*
 * Collects the machine's important folders once, as real host paths, and then answers whether
 * removing a given folder would take one of them away. OfMachine gathers the list from three
 * sources: the Machine object, the temporary folder and the shell's special folders. Covers
 * resolves its argument the same way before comparing, which is what makes the two sides
 * comparable.
 */
#include "vevove/ProtectedFolders.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"
#include "platform/shell/SpecialFolders.h"
#include "vevove/RealFolder.h"

namespace lorvane::vevove {
namespace {

// Element type and count are deduced, so a new entry needs no count but must have the same type as
// the others. Duplicates of folders added elsewhere do no harm, as Covers looks for a single
// match.
constexpr std::array kSpecialFolders = {shell::kCsidlDesktop,
                                        shell::kCsidlPrograms,
                                        shell::kCsidlPersonal,
                                        shell::kCsidlFavorites,
                                        shell::kCsidlStartup,
                                        shell::kCsidlRecent,
                                        shell::kCsidlSendTo,
                                        shell::kCsidlStartMenu,
                                        shell::kCsidlMyMusic,
                                        shell::kCsidlMyVideo,
                                        shell::kCsidlDesktopDirectory,
                                        shell::kCsidlNetHood,
                                        shell::kCsidlFonts,
                                        shell::kCsidlTemplates,
                                        shell::kCsidlCommonStartMenu,
                                        shell::kCsidlCommonPrograms,
                                        shell::kCsidlCommonStartup,
                                        shell::kCsidlCommonDesktopDirectory,
                                        shell::kCsidlAppData,
                                        shell::kCsidlPrintHood,
                                        shell::kCsidlLocalAppData,
                                        shell::kCsidlCommonFavorites,
                                        shell::kCsidlInternetCache,
                                        shell::kCsidlCookies,
                                        shell::kCsidlHistory,
                                        shell::kCsidlCommonAppData,
                                        shell::kCsidlWindows,
                                        shell::kCsidlSystem,
                                        shell::kCsidlProgramFiles,
                                        shell::kCsidlMyPictures,
                                        shell::kCsidlProfile,
                                        shell::kCsidlProgramFilesCommon,
                                        shell::kCsidlCommonDocuments};

// True when inner is outer or lies below it.
bool Within(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  // Compared component by component, not as text: "/c/app2" is not within "/c/app", while
  // "/c/app/bin" is. Equal paths count as within, because the loop then runs through outer without
  // finding a difference.
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // the empty name after a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

}  // namespace

ProtectedFolders ProtectedFolders::OfMachine() {
  ProtectedFolders result;
  // A folder that could not be resolved arrives as an empty optional and is left out of the list.
  auto add = [&result](std::optional<std::filesystem::path> folder) {
    if (folder) result.folders_.push_back(std::move(*folder));
  };
  // An exception ends this block alone: folders added before it stay in the list, and the
  // temporary and shell folders below are still collected.
  try {
    const fs::Machine& machine = fs::Machine::Current();
    for (const auto& [letter, drive] : machine.Drives()) add(RealFolder(drive.hostFolder));
    add(RealFolderOf(machine.ProfileFolder()));
    for (const char* name :
         {"desktop", "startmenu", "programs", "personal", "cookies", "appdata", "quicklaunch"})
      add(RealFolderOf(machine.SpecialFolder(name)));
  } catch (const std::exception&) {
  }
  add(RealFolderOf(fs::TempFolder()));
  // Folders the shell has no path for are passed over.
  for (const int csidl : kSpecialFolders)
    if (const auto folder = shell::SpecialFolderPath(csidl)) add(RealFolderOf(*folder));
  return result;
}

bool ProtectedFolders::Covers(std::string_view winFolder) const {
  const auto folder = RealFolderOf(winFolder);
  // A folder that cannot be resolved cannot be compared either, so it counts as protected and the
  // answer errs towards keeping it.
  if (!folder) return true;
  // The kept folder is the inner one here. With "/c/windows" in the list, "/c" and "/c/windows"
  // are covered, but "/c/windows/app" is not, so a program installed below a protected folder can
  // still be removed.
  return std::any_of(folders_.begin(), folders_.end(),
                     [&](const std::filesystem::path& kept) { return Within(kept, *folder); });
}

}  // namespace lorvane::vevove
