/*
 * Judges by a file's first bytes whether the host can start it, and adds missing execute
 * permission in one narrow case. A file that is already executable is accepted as it is;
 * permissions change just for an ELF file with a Windows program name, so a script without them is
 * refused.
 */
#include "platform/shell/HostProgram.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <string_view>

#include "platform/text/Gbk.h"

namespace lorvane::shell {
namespace {

enum class Kind { Other, Elf, Script };

Kind KindOf(const std::filesystem::path& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::array<char, 4> magic{};
  // A file shorter than four bytes fails the read but leaves its count in gcount, so a two-byte
  // "#!" still gets through.
  if (!in.read(magic.data(), magic.size()) && in.gcount() < 2) return Kind::Other;
  const std::string_view head(magic.data(), static_cast<std::size_t>(in.gcount()));
  // The literal is split because a hex escape swallows every hex digit after it, and the E of ELF
  // is one.
  if (head == std::string_view("\x7f"
                               "ELF",
                               4))
    return Kind::Elf;
  if (head.starts_with("#!")) return Kind::Script;
  return Kind::Other;
}

bool HasWindowsProgramName(const std::filesystem::path& hostPath) {
  const std::string ext = hostPath.extension().string();
  return text::EqualsNoCase(ext, ".exe") || text::EqualsNoCase(ext, ".com");
}

// Adds execute permission wherever read permission is granted.
bool GrantExecute(const std::filesystem::path& hostPath) {
  namespace sfs = std::filesystem;
  std::error_code ec;
  const sfs::perms p = sfs::status(hostPath, ec).permissions();
  if (ec) return false;
  // Mode 0644 becomes 0755, and 0600 becomes 0700.
  sfs::perms add = sfs::perms::none;
  if ((p & sfs::perms::owner_read) != sfs::perms::none) add |= sfs::perms::owner_exec;
  if ((p & sfs::perms::group_read) != sfs::perms::none) add |= sfs::perms::group_exec;
  if ((p & sfs::perms::others_read) != sfs::perms::none) add |= sfs::perms::others_exec;
  sfs::permissions(hostPath, add, sfs::perm_options::add, ec);
  // Asked again because the host can still refuse with the bits set, as on a noexec mount.
  return !ec && access(hostPath.c_str(), X_OK) == 0;
}

}  // namespace

bool PrepareHostProgram(const std::filesystem::path& hostPath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(hostPath, ec)) return false;
  const Kind kind = KindOf(hostPath);
  if (kind == Kind::Other) return false;
  if (access(hostPath.c_str(), X_OK) == 0) return true;
  return kind == Kind::Elf && HasWindowsProgramName(hostPath) && GrantExecute(hostPath);
}

}  // namespace lorvane::shell
