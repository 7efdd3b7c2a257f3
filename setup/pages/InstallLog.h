#pragma once
// setup.log, the install record that the uninstaller reads: four sections (installed files,
// file types, right-click entries, shortcuts) in the system code page, every line ended by
// the bytes 0x0D 0x0D 0x0A (CR LF written into a text-mode stream).
//
// Open reports a file that cannot be created; after that, a failed write or close throws
// fs::FileException, so the finish steps stop where it happens.
#include <string>
#include <string_view>

#include "platform/fs/Files.h"
#include "setup/core/SetupSettings.h"
#include "setup/install/InstallFolders.h"

namespace lorvane::setup {

class InstallLog {
 public:
  static constexpr std::string_view kFileName = "setup.log";

  // The message shown when Open fails, in the language languageFlag chooses (GBK).
  static std::string OpenFailureMessage(bool chinese);

  // Creates <installFolder>setup.log (installFolder ends with a backslash), replacing an older
  // one whatever its attributes. False when the file cannot be created.
  bool Open(std::string_view installFolder);

  // "[FILELIST]" with the files marked for removal, "[TYPELIST]" with the non-empty
  // extensions, "[RIGHTCLICK]" with the non-empty menu texts, each followed by an empty line,
  // then the header "[SHORTCUTLIST]". File paths are built on folders.
  void WriteFixedSections(const SetupSettings& settings, const InstallFolders& folders);

  // One entry of the shortcut section.
  void AddShortcut(std::string_view linkPath);

  // Closes the file; nothing when it is not open.
  void Close();

  bool IsOpen() const { return file_.IsOpen(); }
  const std::string& Path() const { return path_; }

 private:
  // Lines are gathered and written a section at a time: one write for thousands of files.
  void WriteLine(std::string_view line);
  void WritePending();

  fs::File file_;
  std::string path_;
  std::string pending_;
};

}  // namespace lorvane::setup
