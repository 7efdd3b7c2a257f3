/*
 * Maps a Windows path to a host path through the current Machine, then resolves it on the host; a
 * failure in either step becomes an empty optional.
 */
#include "vevove/RealFolder.h"

#include <exception>
#include <system_error>

#include "platform/fs/Machine.h"

namespace lorvane::vevove {

std::optional<std::filesystem::path> HostPathOf(std::string_view winPath) {
  try {
    return fs::Machine::Current().HostPath(winPath);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::filesystem::path> RealFolder(const std::filesystem::path& host) {
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist.
  auto real = std::filesystem::weakly_canonical(host, ec);
  if (ec) return std::nullopt;
  return real;
}

std::optional<std::filesystem::path> RealFolderOf(std::string_view winFolder) {
  const auto host = HostPathOf(winFolder);
  if (!host) return std::nullopt;
  return RealFolder(*host);
}

}  // namespace lorvane::vevove
