/*
 * Returns the given path unchanged when it names an existing file, and otherwise asks the picker
 * once, starting in that path's folder.
 */
#include "vevove/LogPathChoice.h"

#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::vevove {
namespace {

constexpr std::string_view kLogName = "setup.log";

bool IsFile(std::string_view path) {
  const auto status = fs::GetStatus(path);
  return status && !status->isFolder;
}

std::string_view NameOf(std::string_view path) {
  const std::size_t slash = text::FindLast(path, '\\');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> ChooseLogPath(std::string_view givenPath, LogFilePicker& picker) {
  if (!givenPath.empty() && IsFile(givenPath)) return std::string(givenPath);
  const std::size_t slash = text::FindLast(givenPath, '\\');
  // "C:\App\setup.log" gives "C:\App"; without a backslash the picker gets an empty folder.
  const std::string_view folder =
      slash == std::string_view::npos ? std::string_view() : givenPath.substr(0, slash);
  auto picked = picker.PickLog(folder, kLogName, kLogName);
  // Just the part after the last backslash is compared, so "D:\Old\SETUP.LOG" passes.
  if (!picked || !text::EqualsNoCase(NameOf(*picked), kLogName)) return std::nullopt;
  return picked;
}

}  // namespace lorvane::vevove
