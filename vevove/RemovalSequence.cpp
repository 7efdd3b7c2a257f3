/*
 * Uninstalls a program by working through setup.log and the uninstaller settings, then removing
 * the install folder. The log steps share one reader and its position, so they must run in the
 * order of the log's sections: files, file types, right-click entries, shortcuts. Each must read
 * its section to the end even when it has nothing to delete. RemoveBlockItems and RemoveProductKey
 * work from the settings and do not move the reader. Paths the link-free remover refuses collect
 * in refused_ and are reported at the end.
 */
#include "vevove/RemovalSequence.h"

#include <algorithm>

#include "common/ShortenPath.h"
#include "platform/fs/Files.h"
#include "platform/fs/WinPathParts.h"
#include "platform/shell/ModuleRegistration.h"
#include "platform/text/Gbk.h"
#include "vevove/ProgramGroup.h"
#include "vevove/RegistryItems.h"
#include "vevove/TreeRemoval.h"

namespace lorvane::vevove {
namespace {

constexpr std::uint32_t kPause = 500;
constexpr std::size_t kShownPathLength = 35;
using registry::Root;

std::uint64_t SizeOf(const std::string& path) { return fs::GetFileSize(path).value_or(0); }

// The extension is all that follows the last dot of the whole path: "C:\a.b\X.OCX" is a component,
// while "C:\x.dll\readme" is not, since its extension reads as "dll\readme".
bool IsComponent(std::string_view path) {
  const std::size_t dot = text::FindLast(path, '.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = path.substr(dot + 1);
  return text::EqualsNoCase(extension, "dll") || text::EqualsNoCase(extension, "ocx");
}

// path lies below folder, both folded, their names compared ignoring case.
bool LiesBelow(std::string_view path, std::string_view folder) {
  // A path with no more components than the folder is rejected, so the folder itself does not
  // count as below it.
  const auto p = fs::SplitWinPath(path);
  const auto f = fs::SplitWinPath(folder);
  if (!p || !f || p->drive != f->drive || p->components.size() <= f->components.size())
    return false;
  return std::equal(
      f->components.begin(), f->components.end(), p->components.begin(),
      [](const std::string& a, const std::string& b) { return text::EqualsNoCase(a, b); });
}

// Progress in thousandths: 300 of 1200 bytes gives 250. The cap holds the result at 1000 if files
// are larger at deletion than when they were totalled, and a zero total would otherwise divide by
// zero.
int Position(std::uint64_t done, std::uint64_t total) {
  if (total == 0) return 0;
  return static_cast<int>(std::min<std::uint64_t>(done * 1000 / total, 1000));
}

}  // namespace

// "C:\App\setup.log" gives "C:\App"; a path without a backslash gives an empty folder.
std::string InstallFolderOf(std::string_view logPath) {
  const std::size_t slash = text::FindLast(logPath, '\\');
  return std::string(slash == std::string_view::npos ? std::string_view()
                                                     : logPath.substr(0, slash));
}

// installFolder_ is computed from the member logPath_, as the parameter has been moved from by
// then; logPath_ must therefore stay declared before installFolder_. registry may be null, in
// which case the registry steps delete nothing.
RemovalSequence::RemovalSequence(const UninstallSettings& settings, std::string logPath,
                                 UninstallView& view, registry::Registry* registry,
                                 const ProtectedFolders& protectedFolders)
    : settings_(settings),
      logPath_(std::move(logPath)),
      installFolder_(InstallFolderOf(logPath_)),
      view_(view),
      registry_(registry),
      protected_(protectedFolders) {}

std::string RemovalSequence::Say(UninstallText id, std::string_view argument) const {
  return Text(id, settings_.Chinese(), argument);
}

RemovalOutcome RemovalSequence::Run() {
  RemovalOutcome outcome;
  // Nothing has been deleted yet at this point, so an unreadable log leaves the installation as it
  // was.
  if (!log_.Open(logPath_)) {
    outcome.kind = RemovalOutcome::Kind::LogUnreadable;
    return outcome;
  }
  view_.SetHeadline(Say(UninstallText::RemovingHeadline, settings_.productName));
  view_.SetStepLine(Say(UninstallText::ReadingFiles));
  view_.Wait(kPause);
  RemoveListedFiles();
  RemoveFileTypes();
  RemoveBlockItems();
  RemoveRightClickEntries();
  // A stopped group removal ends the run before the product key, the uninstaller and the log are
  // removed, so the log is still there for another run.
  if (!RemoveShortcuts(outcome)) return outcome;
  RemoveProductKey();
  // Must come before the walk below, which would otherwise find the uninstaller and the log and
  // report them as remaining.
  RemoveUninstallerAndLog();

  outcome.remaining = FilesBelow(installFolder_);
  // A listed file left alone because a link stands on its way is no file below the install
  // folder to the walk, which lists the link; it is named as well.
  for (const std::string& path : refused_) {
    // The search keeps a path that the walk has already listed from being named twice.
    if (LiesBelow(path, installFolder_) &&
        std::find(outcome.remaining.begin(), outcome.remaining.end(), path) ==
            outcome.remaining.end())
      outcome.remaining.push_back(path);
  }
  if (!outcome.remaining.empty()) {
    outcome.kind = RemovalOutcome::Kind::FilesRemain;
    return outcome;
  }
  // Reached only when no file is left to report. Outcomes other than Stopped leave the result as
  // it is.
  const TreeRemovalResult removed = RemoveTree(installFolder_, protected_);
  if (removed.outcome == TreeRemovalResult::Outcome::Stopped) {
    outcome.kind = RemovalOutcome::Kind::Stopped;
    outcome.error.emplace(removed.failedPath, removed.error);
  }
  return outcome;
}

// Reads the section twice: the first pass adds up the sizes so that progress has a total, the
// second deletes. Both passes skip the header line, and the second leaves the reader at the header
// of the file type section.
void RemovalSequence::RemoveListedFiles() {
  log_.SkipLine();
  std::uint64_t total = 0;
  for (const std::string& path : log_.ReadEntries()) total += remover_.SizeOf(path);
  log_.Rewind();
  log_.SkipLine();
  std::uint64_t done = 0;
  for (const std::string& path : log_.ReadEntries()) RemoveFile(path, done, total);
}

void RemovalSequence::RemoveFile(const std::string& path, std::uint64_t& done,
                                 std::uint64_t total) {
  view_.SetStepLine(Say(UninstallText::DeletingFile, ShortenPath(path, kShownPathLength)));
  // The module call needs the file, so it comes before the delete. A component reached through a
  // link is left out, so that neither its attributes nor its registration are touched at the
  // link's target.
  if (IsComponent(path) && !fs::ReachedThroughLink(path)) {
    fs::SetAttributes(path, fs::kAttrNormal);
    shell::RegisterModule(path, true);
  }
  std::uint64_t size = 0;
  if (!DeleteListed(path, size)) size = SizeOf(path);  // counted as the first look counted it
  done += size;
  view_.SetProgress(Position(done, total));
}

// False just for a refused path, which is also recorded for the final report; size is filled in by
// the remover.
bool RemovalSequence::DeleteListed(const std::string& path, std::uint64_t& size) {
  const auto result = remover_.ResetAndDelete(path, size);
  if (result == fs::LinkFreeRemover::Removal::Refused) refused_.push_back(path);
  return result != fs::LinkFreeRemover::Removal::Refused;
}

void RemovalSequence::DeleteKey(Root root, const std::string& subkey) {
  if (registry_) registry_->DeleteKey(root, subkey);
}

// Only the first three characters of an entry count: "txt" leads to the keys ".txt" and "txtfile".
// Subkeys are deleted before the keys that hold them, ending with the class key itself.
void RemovalSequence::RemoveFileTypes() {
  log_.SkipLine();
  const std::vector<std::string> types = log_.ReadEntries();
  for (const std::string& entry : types) {
    const std::string type = entry.substr(0, 3);
    const std::string fileClass = type + "file";
    DeleteKey(Root::ClassesRoot, "." + type);
    DeleteKey(Root::ClassesRoot, fileClass + "\\DefaultIcon");
    DeleteKey(Root::ClassesRoot, fileClass + "\\shell\\open\\command");
    DeleteKey(Root::ClassesRoot, fileClass + "\\shell\\open");
    DeleteKey(Root::ClassesRoot, fileClass + "\\shell");
    DeleteKey(Root::ClassesRoot, fileClass);
  }
  if (types.empty()) return;
  view_.SetStepLine(Say(UninstallText::DeletingFileTypes));
  view_.Wait(kPause);
}

void RemovalSequence::RemoveBlockItems() {
  // This check is needed because the loops dereference registry_ directly instead of going through
  // DeleteKey.
  if (!registry_) return;
  for (const std::string& key : settings_.registryKeys) RemoveKeyEntry(*registry_, key);
  for (const std::string& value : settings_.registryValues) RemoveValueEntry(*registry_, value);
}

// An entry is "kind\menu". "FILE\Open" names "*\shell\Open"; another kind, or an entry without a
// backslash, is looked up under "folder\shell\". The command subkey goes before its menu key.
void RemovalSequence::RemoveRightClickEntries() {
  log_.SkipLine();
  const std::vector<std::string> entries = log_.ReadEntries();
  for (const std::string& entry : entries) {
    const std::size_t slash = text::FindFirst(entry, '\\');
    const std::string kind = slash == std::string::npos ? std::string() : entry.substr(0, slash);
    const std::string menu = slash == std::string::npos ? entry : entry.substr(slash + 1);
    const std::string shell = text::EqualsNoCase(kind, "FILE") ? "*\\shell\\" : "folder\\shell\\";
    DeleteKey(Root::ClassesRoot, shell + menu + "\\command");
    DeleteKey(Root::ClassesRoot, shell + menu);
  }
  if (entries.empty()) return;
  view_.SetStepLine(Say(UninstallText::DeletingRightClick));
  view_.Wait(kPause);
}

// Deletes the shortcuts first and then the group folders they lay in, which ProgramGroupFolders
// works out from the paths alone. Returns false only when a folder removal stopped, with the
// failing path and error stored in outcome.
bool RemovalSequence::RemoveShortcuts(RemovalOutcome& outcome) {
  log_.SkipLine();
  const std::vector<std::string> shortcuts = log_.ReadEntries();
  for (const std::string& shortcut : shortcuts) {
    std::uint64_t size = 0;
    DeleteListed(shortcut, size);
  }
  if (shortcuts.empty()) return true;
  view_.SetStepLine(Say(UninstallText::DeletingShortcuts));
  view_.Wait(kPause);
  for (const std::string& folder : ProgramGroupFolders(shortcuts, ProgramsFolder())) {
    const TreeRemovalResult removed = RemoveTree(folder, protected_);
    if (removed.outcome != TreeRemovalResult::Outcome::Stopped) continue;
    outcome.kind = RemovalOutcome::Kind::Stopped;
    outcome.error.emplace(removed.failedPath, removed.error);
    return false;
  }
  return true;
}

void RemovalSequence::RemoveProductKey() {
  // With an empty name the subkey below would be "Software\", aiming the tree removal at the
  // user's whole Software key.
  if (settings_.productKeyName.empty()) return;
  view_.SetStepLine(Say(UninstallText::DeletingRegistry));
  if (registry_)
    RemoveKeyTree(*registry_, Root::CurrentUser, "Software\\" + settings_.productKeyName);
  view_.Wait(kPause);
}

void RemovalSequence::RemoveUninstallerAndLog() {
  const std::string uninstaller = installFolder_ + "\\vevove.exe";
  fs::SetAttributes(uninstaller, fs::kAttrNormal);
  fs::DeleteFile(uninstaller);
  // The reader still holds the log open, and Windows normally refuses to delete a file that is in
  // use.
  log_.Close();
  const std::string log = installFolder_ + "\\setup.log";
  fs::SetAttributes(log, fs::kAttrNormal);
  fs::DeleteFile(log);
}

}  // namespace lorvane::vevove
