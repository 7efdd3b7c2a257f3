/*
 * Keeps a file's DOS attributes and creation time as one line of text in an extended attribute,
 * reached by path or by open descriptor. Writers build the text with Format and readers take it
 * apart with Parse, so the two must change together. Readers answer nothing for a missing or
 * malformed record, and writers count a file system without extended attributes as success.
 */
#include "platform/fs/StoredInfo.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace lorvane::fs {
namespace {

constexpr const char* kAttributeName = "user.lorvane.dos";
constexpr std::string_view kVersion = "v1";

// "v1 <attributes, hex> <creation FILETIME, decimal or ->"
std::string Format(const StoredInfo& info) {
  // Attributes 0x22 without a creation time give "v1 22 -"; the hex has no 0x prefix, which Parse
  // would refuse.
  std::array<char, 32> number{};
  std::string text(kVersion);
  text += ' ';
  auto end = std::to_chars(number.begin(), number.end(), info.attributes, 16).ptr;
  text.append(number.begin(), end);
  text += ' ';
  if (info.creationTime) {
    end = std::to_chars(number.begin(), number.end(), *info.creationTime).ptr;
    text.append(number.begin(), end);
  } else {
    text += '-';
  }
  return text;
}

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base) {
  // from_chars stops at the first character that does not fit, so the end is checked too: "22x" is
  // refused, as are empty text and a number too large for T.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return ec == std::errc() && end == text.data() + text.size();
}

Result<StoredInfo> Parse(std::string_view text) {
  // In "v1 22 -" the spaces stand at 2 and 5, so the attributes are the 2 characters from 3 and
  // the creation time is everything from 6.
  const std::size_t first = text.find(' ');
  const std::size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
  if (second == std::string_view::npos || text.substr(0, first) != kVersion)
    return Failed("not a v1 record");
  StoredInfo info;
  if (!ParseNumber(text.substr(first + 1, second - first - 1), info.attributes, 16))
    return Failed("bad attributes");
  const std::string_view created = text.substr(second + 1);
  if (created != "-") {
    FileTime time = 0;
    if (!ParseNumber(created, time, 10)) return Failed("bad creation time");
    info.creationTime = time;
  }
  return info;
}

// A record that does not read counts as none: the file then reads with the defaults.
std::optional<StoredInfo> ReadRecord(const std::array<char, 64>& buffer, ssize_t length) {
  // Negative when the attribute call failed, which includes a value longer than the 64-byte buffer
  // (ERANGE).
  if (length <= 0) return std::nullopt;
  auto parsed = Parse(std::string_view(buffer.data(), static_cast<std::size_t>(length)));
  if (!parsed) return std::nullopt;
  return *parsed;
}

// Setting a user attribute needs write permission; a read-only file of our own gets it for the
// moment of the call, as the attribute belongs to the file's metadata on Windows.
bool SetWithWritePermission(const std::filesystem::path& host, const std::string& value) {
  struct stat st {};
  // The extra bit helps only the file's owner, and only while it is missing.
  if (::stat(host.c_str(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & S_IWUSR))
    return false;
  if (::chmod(host.c_str(), (st.st_mode & 07777) | S_IWUSR) != 0) return false;
  // The result is held so that the old mode comes back whether or not the call succeeded.
  const bool ok = ::setxattr(host.c_str(), kAttributeName, value.data(), value.size(), 0) == 0;
  ::chmod(host.c_str(), st.st_mode & 07777);
  return ok;
}

}  // namespace

std::optional<StoredInfo> ReadStoredInfo(const std::filesystem::path& host) {
  std::array<char, 64> buffer{};
  return ReadRecord(buffer, ::getxattr(host.c_str(), kAttributeName, buffer.data(), buffer.size()));
}

std::optional<StoredInfo> ReadStoredInfo(int fd) {
  std::array<char, 64> buffer{};
  return ReadRecord(buffer, ::fgetxattr(fd, kAttributeName, buffer.data(), buffer.size()));
}

bool WriteStoredInfo(const std::filesystem::path& host, const StoredInfo& info) {
  const std::string value = Format(info);
  if (::setxattr(host.c_str(), kAttributeName, value.data(), value.size(), 0) == 0) return true;
  // The access check keeps a missing file from counting as stored.
  if (errno == ENOTSUP) return ::access(host.c_str(), F_OK) == 0;
  return errno == EACCES && SetWithWritePermission(host, value);
}

bool WriteStoredInfo(int fd, const StoredInfo& info) {
  const std::string value = Format(info);
  return ::fsetxattr(fd, kAttributeName, value.data(), value.size(), 0) == 0 || errno == ENOTSUP;
}

}  // namespace lorvane::fs
