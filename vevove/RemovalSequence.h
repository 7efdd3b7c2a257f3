#pragma once
// The removal sequence that the main button starts in state Ready: the listed files, the file
// types, the registry items of the block, the right-click entries, the shortcuts and the
// program group, the product key, vevove.exe and the log; then what is left is listed.
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/FileException.h"
#include "platform/fs/LinkFreeRemover.h"
#include "platform/registry/Registry.h"
#include "vevove/InstallLogReader.h"
#include "vevove/ProtectedFolders.h"
#include "vevove/UninstallSettings.h"
#include "vevove/UninstallTexts.h"
#include "vevove/UninstallView.h"

namespace lorvane::vevove {

struct RemovalOutcome {
  enum class Kind {
    LogUnreadable,  // the log could not be opened; nothing was changed
    Stopped,        // a tree removal stopped at a file: error; the sequence went no further
    Complete,       // nothing is left below the install folder, which is removed
    FilesRemain,    // remaining lists what is still below the install folder
  };
  Kind kind = Kind::Complete;
  std::vector<std::string> remaining;
  std::optional<fs::FileException> error;
};

// The install folder of a log path: the path up to, not including, its last backslash.
std::string InstallFolderOf(std::string_view logPath);

class RemovalSequence {
 public:
  RemovalSequence(const UninstallSettings& settings, std::string logPath, UninstallView& view,
                  registry::Registry* registry, const ProtectedFolders& protectedFolders);

  // Steps 3 to 14 of the sequence; the caller shows the animation before and the final state
  // after.
  RemovalOutcome Run();

 private:
  std::string Say(UninstallText id, std::string_view argument = {}) const;
  void RemoveListedFiles();
  void RemoveFile(const std::string& path, std::uint64_t& done, std::uint64_t total);
  // Resets and deletes a listed file; false when a link on its way left it alone (refused_).
  bool DeleteListed(const std::string& path, std::uint64_t& size);
  void RemoveFileTypes();
  void RemoveBlockItems();
  void RemoveRightClickEntries();
  bool RemoveShortcuts(RemovalOutcome& outcome);
  void RemoveProductKey();
  void RemoveUninstallerAndLog();
  void DeleteKey(registry::Root root, const std::string& subkey);

  const UninstallSettings& settings_;
  std::string logPath_;
  std::string installFolder_;
  UninstallView& view_;
  registry::Registry* registry_;
  const ProtectedFolders& protected_;
  InstallLogReader log_;
  fs::LinkFreeRemover remover_;
  std::vector<std::string> refused_;
};

}  // namespace lorvane::vevove
