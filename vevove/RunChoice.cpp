/*
 * Tells the two runs of the uninstaller apart by the name of the program file and launches the
 * second from the temporary folder. RemovalCopyPath and IsRemovalRun both rest on
 * kRemovalProgramName, so the copy recognises itself and does not copy itself again.
 */
#include "vevove/RunChoice.h"

#include "platform/fs/Files.h"
#include "platform/shell/Execute.h"
#include "platform/text/Gbk.h"

namespace lorvane::vevove {

std::string FileTitle(std::string_view path) {
  const std::size_t slash = text::FindLast(path, '\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Searched after the folder is cut off, so a dot in a folder name does not count: C:\a.b\setup
  // gives setup.
  const std::size_t dot = text::FindLast(name, '.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

bool IsRemovalRun(std::string_view programPath) {
  return text::EqualsNoCase(FileTitle(programPath), kRemovalProgramName);
}

std::string RemovalCopyPath() {
  std::string path = fs::TempFolder();
  if (!text::EndsWithChar(path, '\\')) path += '\\';
  return path + std::string(kRemovalProgramName) + ".exe";
}

std::string LogPathBeside(std::string_view programPath) {
  const std::size_t slash = text::FindLast(programPath, '\\');
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : programPath.substr(0, slash + 1);
  return std::string(folder) + "setup.log";
}

void RunFirstRun(std::string_view programPath) {
  const std::string copy = RemovalCopyPath();
  // A read-only copy left in place would make the overwrite fail.
  if (fs::Exists(copy)) fs::SetAttributes(copy, fs::kAttrNormal);
  fs::CopyFile(programPath, copy, false);
  shell::Execute(copy, LogPathBeside(programPath), fs::TempFolder(), shell::kSwShowNormal, false);
}

}  // namespace lorvane::vevove
