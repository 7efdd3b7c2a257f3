/*
 * Turns a link object into a .lnk file and reads such files back into their stored fields. Saving
 * checks the paths, gathers what is known of the target and its drive, and encodes everything in
 * memory; the file is opened only once that has succeeded, so a text over the limits leaves an
 * existing link untouched. Loading reads the whole file under a size cap and then decodes it.
 */
#include "platform/shell/ShellLink.h"

#include <vector>

#include "platform/fs/Files.h"
#include "platform/fs/Machine.h"
#include "platform/shell/RelativePath.h"
#include "platform/shell/ShellLinkDecoder.h"
#include "platform/shell/ShellLinkEncoder.h"
#include "platform/shell/ShellLinkFormat.h"
#include "platform/text/Utf16.h"

namespace lorvane::shell {
namespace {

constexpr std::size_t kMaxTargetBytes = 259;         // MAX_PATH without its NUL
constexpr std::int64_t kMaxLinkFileBytes = 1 << 20;  // far above any real link

bool IsAbsoluteDrivePath(std::string_view path) {
  // Clearing bit 0x20 turns 'c' (0x63) into 'C' (0x43), so either case of drive letter passes.
  const auto upper = static_cast<char>(path.empty() ? 0 : path[0] & ~0x20);
  return path.size() >= 3 && upper >= 'A' && upper <= 'Z' && path[1] == ':' && path[2] == '\\';
}

// An absent value keeps the string's flag out of the file; an empty one would be stored as a
// string of length zero.
std::optional<std::string> NonEmpty(const std::string& s) {
  return s.empty() ? std::nullopt : std::optional<std::string>(s);
}

// A stable serial number per drive: FNV-1a over the drive's host folder.
std::uint32_t DriveSerial(const fs::Machine& machine, char letter) {
  // A letter without a drive gets serial 0.
  auto it = machine.Drives().find(letter);
  if (it == machine.Drives().end()) return 0;
  std::uint32_t hash = 2166136261u;
  for (char c : it->second.hostFolder.string()) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The target must have passed IsAbsoluteDrivePath, since its first character is read unchecked as
// the drive letter. The volume label stays empty.
LinkLocation Locate(const std::string& target) {
  const fs::Machine& machine = fs::Machine::Current();
  const char letter = static_cast<char>(target[0] & ~0x20);
  LinkLocation loc;
  loc.driveType = fs::DriveTypeCode(machine.GetDriveType(letter));
  loc.driveSerial = DriveSerial(machine, letter);
  loc.localPath = target;
  return loc;
}

// The header fields that describe the target, from its directory entry (zero when absent).
void DescribeTarget(const std::string& target, ShellLinkData& data) {
  auto status = fs::GetStatus(target);
  if (!status) return;
  data.fileAttributes = status->attributes;
  data.creationTime = status->creationTime;
  data.writeTime = status->lastWriteTime;
  // The format has 32 bits for the size, so the low ones are kept: a target of 5 GiB is stored as
  // 1 GiB.
  data.fileSize = static_cast<std::uint32_t>(status->size);
}

// The shell stores the target relative to the link's folder when that fits in the field.
std::optional<std::string> RelativeTarget(std::string_view lnkWinPath, const std::string& target) {
  auto rel = RelativeWinPath(ParentWinPath(lnkWinPath), target);
  if (rel && rel->size() > lnk::kMaxStringChars) return std::nullopt;  // bytes >= characters
  return rel;
}

bool WriteWhole(std::string_view path, const std::vector<std::uint8_t>& bytes) {
  fs::File file;
  if (!file.Open(path, fs::File::Mode::Write)) return false;
  const bool written = file.Write(bytes.data(), bytes.size()) && file.Flush();
  file.Close();
  // A failed write or flush must not leave half a link behind, so the file is closed and then
  // removed.
  if (!written) fs::DeleteFile(path);
  return written;
}

}  // namespace

bool SaveShellLink(const ShellLink& link, std::string_view lnkWinPath) {
  if (!IsAbsoluteDrivePath(link.target) || link.target.size() > kMaxTargetBytes) return false;
  // IPersistFile::Save takes the name as at most MAX_PATH UTF-16 units with the NUL.
  if (text::GbkToUtf16Le(lnkWinPath).size() / 2 > kMaxTargetBytes) return false;
  ShellLinkData data;
  DescribeTarget(link.target, data);
  data.iconIndex = link.iconIndex;
  data.showCommand = static_cast<std::uint32_t>(link.showCommand);
  data.hotKey = link.hotKey;
  data.location = Locate(link.target);
  data.description = NonEmpty(link.description);
  data.relativePath = RelativeTarget(lnkWinPath, link.target);
  data.workingDir = NonEmpty(link.workingFolder);
  data.arguments = NonEmpty(link.arguments);
  data.iconLocation = NonEmpty(link.iconPath);
  auto bytes = EncodeShellLink(data);
  return bytes && WriteWhole(lnkWinPath, *bytes);
}

std::optional<ShellLinkData> LoadShellLink(std::string_view lnkWinPath) {
  fs::File file;
  if (!file.Open(lnkWinPath, fs::File::Mode::Read)) return std::nullopt;
  const std::int64_t size = file.Size();
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size < 0 || size > kMaxLinkFileBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t got = 0;
  while (got < bytes.size()) {
    const std::int64_t n = file.Read(bytes.data() + got, bytes.size() - got);
    // Read may deliver less than asked, hence the loop. An end before the announced size fails
    // here; otherwise the zeros left in the buffer would be decoded as content.
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  auto link = DecodeShellLink(bytes);
  // The decoder's message is dropped; the caller learns only that there is no link.
  if (!link) return std::nullopt;
  return std::move(*link);
}

}  // namespace lorvane::shell
