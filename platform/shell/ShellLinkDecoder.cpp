#include "platform/shell/ShellLinkDecoder.h"

#include <algorithm>
#include <utility>

#include "platform/shell/ByteReader.h"
#include "platform/shell/ShellLinkFormat.h"
#include "platform/text/Utf16.h"

namespace lorvane::shell {
namespace {

bool ReadHeader(ByteReader& r, ShellLinkData& link) {
  auto size = r.U32();
  auto clsid = r.Take(lnk::kLinkClsid.size());
  if (!size || *size != lnk::kHeaderSize || !clsid ||
      !std::equal(clsid->begin(), clsid->end(), lnk::kLinkClsid.begin()))
    return false;
  auto flags = r.U32();
  auto attributes = r.U32();
  auto creation = r.U64();
  auto access = r.U64();
  auto write = r.U64();
  auto fileSize = r.U32();
  auto iconIndex = r.U32();
  auto show = r.U32();
  auto hotKey = r.U16();
  if (!hotKey || !r.Skip(10)) return false;  // the fields before it are there too
  link.linkFlags = *flags;
  link.fileAttributes = *attributes;
  link.creationTime = *creation;
  link.accessTime = *access;
  link.writeTime = *write;
  link.fileSize = *fileSize;
  link.iconIndex = static_cast<std::int32_t>(*iconIndex);
  link.showCommand = *show;
  link.hotKey = *hotKey;
  return true;
}

// 4-byte field at a relative offset of a structure; 0 when it lies outside.
std::uint32_t FieldAt(std::span<const std::uint8_t> info, std::size_t offset) {
  if (offset > info.size()) return 0;
  ByteReader r(info.subspan(offset));
  return r.U32().value_or(0);
}

std::optional<std::string> VolumeLabel(std::span<const std::uint8_t> volume) {
  const std::uint32_t labelOffset = FieldAt(volume, 0x0C);
  if (labelOffset == lnk::kVolumeLabelOffsetUnicode) {
    if (volume.size() < 0x14) return std::nullopt;
    auto wide = WideStringAt(volume, FieldAt(volume, 0x10));
    if (!wide) return std::nullopt;
    return text::Utf16LeToGbk(*wide);
  }
  return CStringAt(volume, labelOffset);
}

std::optional<LinkLocation> ReadLocation(std::span<const std::uint8_t> info) {
  const std::uint32_t headerSize = FieldAt(info, 0x04);
  if (headerSize < lnk::kLinkInfoHeaderSize || headerSize > info.size()) return std::nullopt;
  LinkLocation loc;
  const std::uint32_t volumeOffset = FieldAt(info, 0x0C);
  if (volumeOffset >= info.size()) return std::nullopt;
  const std::uint32_t volumeSize = FieldAt(info, volumeOffset);
  if (volumeSize <= lnk::kVolumeIdHeaderSize || volumeSize > info.size() - volumeOffset)
    return std::nullopt;
  auto volume = info.subspan(volumeOffset, volumeSize);
  loc.driveType = FieldAt(volume, 0x04);
  loc.driveSerial = FieldAt(volume, 0x08);
  auto label = VolumeLabel(volume);
  if (!label) return std::nullopt;
  loc.volumeLabel = std::move(*label);

  std::optional<std::string> base, suffix;
  if (headerSize >= lnk::kLinkInfoHeaderSizeUnicode && FieldAt(info, 0x1C) != 0) {
    auto wideBase = WideStringAt(info, FieldAt(info, 0x1C));
    auto wideSuffix = WideStringAt(info, FieldAt(info, 0x20));
    if (wideBase && wideSuffix) {
      base = text::Utf16LeToGbk(*wideBase);
      suffix = text::Utf16LeToGbk(*wideSuffix);
    }
  }
  if (!base) {
    base = CStringAt(info, FieldAt(info, 0x10));
    suffix = CStringAt(info, FieldAt(info, 0x18));
  }
  if (!base || !suffix) return std::nullopt;
  loc.localPath = *base + *suffix;
  return loc;
}

// LinkInfo, skipped by its size; only a local target (VolumeID and LocalBasePath) gives a
// location, and a local part that does not hold together makes the file unreadable.
bool ReadLinkInfo(std::span<const std::uint8_t> bytes, ByteReader& r, ShellLinkData& link) {
  const std::size_t start = r.Position();
  auto size = r.U32();
  if (!size || *size < lnk::kLinkInfoHeaderSize || *size - 4 > r.Remaining()) return false;
  r.Skip(*size - 4);
  auto info = bytes.subspan(start, *size);
  if ((FieldAt(info, 0x08) & lnk::kVolumeIdAndLocalBasePath) == 0) return true;
  link.location = ReadLocation(info);
  return link.location.has_value();
}

bool SkipIdList(ByteReader& r) {
  auto size = r.U16();
  return size && r.Skip(*size);
}

// One counted string: UTF-16LE units, or bytes of the code page.
std::optional<std::string> ReadString(ByteReader& r, bool unicode) {
  auto count = r.U16();
  if (!count) return std::nullopt;
  auto raw = r.Take(unicode ? 2 * std::size_t{*count} : *count);
  if (!raw) return std::nullopt;
  std::string bytes(raw->begin(), raw->end());
  return unicode ? text::Utf16LeToGbk(bytes) : bytes;
}

bool ReadStrings(ByteReader& r, ShellLinkData& link) {
  const bool unicode = (link.linkFlags & lnk::kIsUnicode) != 0;
  const std::pair<std::uint32_t, std::optional<std::string>*> fields[] = {
      {lnk::kHasName, &link.description},     {lnk::kHasRelativePath, &link.relativePath},
      {lnk::kHasWorkingDir, &link.workingDir}, {lnk::kHasArguments, &link.arguments},
      {lnk::kHasIconLocation, &link.iconLocation},
  };
  for (const auto& [flag, field] : fields) {
    if ((link.linkFlags & flag) == 0) continue;
    *field = ReadString(r, unicode);
    if (!*field) return false;
  }
  return true;
}

}  // namespace

std::optional<ShellLinkData> DecodeShellLink(std::span<const std::uint8_t> bytes) {
  ByteReader r(bytes);
  ShellLinkData link;
  if (!ReadHeader(r, link)) return std::nullopt;
  if ((link.linkFlags & lnk::kHasLinkTargetIdList) != 0 && !SkipIdList(r)) return std::nullopt;
  if ((link.linkFlags & lnk::kHasLinkInfo) != 0 && !ReadLinkInfo(bytes, r, link))
    return std::nullopt;
  if ((link.linkFlags & lnk::kForceNoLinkInfo) != 0) link.location.reset();
  if (!ReadStrings(r, link)) return std::nullopt;
  return link;
}

}  // namespace lorvane::shell
