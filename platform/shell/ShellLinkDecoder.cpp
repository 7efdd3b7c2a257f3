/*
 * Decodes a link by moving one ByteReader through the file in stored order: header, ID list,
 * LinkInfo, strings. The header comes first because its flags say which later sections exist, and
 * each section has to leave the reader exactly where the next begins. Inside LinkInfo the parts
 * are found by offset instead, so that section is cut out as a span and read through FieldAt. The
 * first failure is kept in the Result and stops the steps after it.
 */
#include "platform/shell/ShellLinkDecoder.h"

#include <algorithm>
#include <utility>

#include "platform/shell/ByteReader.h"
#include "platform/shell/ShellLinkFormat.h"
#include "platform/text/Utf16.h"

namespace lorvane::shell {
namespace {

// Stores nothing in link until the whole header has been read. The fields and the ten reserved
// bytes add up to 76 (0x4C), the size demanded at the start, so r ends at the first section.
Result<> ReadHeader(ByteReader& r, ShellLinkData& link) {
  auto size = r.U32();
  auto clsid = r.Take(lnk::kLinkClsid.size());
  if (!size || *size != lnk::kHeaderSize || !clsid ||
      !std::equal(clsid->begin(), clsid->end(), lnk::kLinkClsid.begin()))
    return Failed("not a shell link header");
  auto flags = r.U32();
  auto attributes = r.U32();
  auto creation = r.U64();
  auto access = r.U64();
  auto write = r.U64();
  auto fileSize = r.U32();
  auto iconIndex = r.U32();
  auto show = r.U32();
  auto hotKey = r.U16();
  if (!hotKey) return tl::unexpected(hotKey.error());  // the fields before it are there too
  if (auto skipped = r.Skip(10); !skipped) return skipped;
  link.linkFlags = *flags;
  link.fileAttributes = *attributes;
  link.creationTime = *creation;
  link.accessTime = *access;
  link.writeTime = *write;
  link.fileSize = *fileSize;
  link.iconIndex = static_cast<std::int32_t>(*iconIndex);
  link.showCommand = *show;
  link.hotKey = *hotKey;
  return {};
}

// 4-byte field at a relative offset of a structure; 0 when it lies outside.
std::uint32_t FieldAt(std::span<const std::uint8_t> info, std::size_t offset) {
  // subspan past the end is undefined, so such offsets are turned away first. An offset less than
  // four bytes before the end gets its 0 from the failed U32.
  if (offset > info.size()) return 0;
  ByteReader r(info.subspan(offset));
  return r.U32().value_or(0);
}

Result<std::string> VolumeLabel(std::span<const std::uint8_t> volume) {
  const std::uint32_t labelOffset = FieldAt(volume, 0x0C);
  // This value is a marker, not a position: the real offset of a UTF-16 label then follows at
  // 0x10, which is why the structure must reach 0x14.
  if (labelOffset == lnk::kVolumeLabelOffsetUnicode) {
    if (volume.size() < 0x14) return Failed("VolumeID too short for a Unicode label");
    return WideStringAt(volume, FieldAt(volume, 0x10)).map([](const std::string& wide) {
      return text::Utf16LeToGbk(wide);
    });
  }
  return CStringAt(volume, labelOffset);
}

// The local path: the Unicode base and suffix when both are there, else the code-page ones.
Result<std::string> LocalPath(std::span<const std::uint8_t> info, std::uint32_t headerSize) {
  // A header of 0x1C bytes ends before the Unicode offsets, and what stands at 0x1C may already be
  // other data, so the header size is tested before the field.
  if (headerSize >= lnk::kLinkInfoHeaderSizeUnicode && FieldAt(info, 0x1C) != 0) {
    auto wideBase = WideStringAt(info, FieldAt(info, 0x1C));
    auto wideSuffix = WideStringAt(info, FieldAt(info, 0x20));
    if (wideBase && wideSuffix)
      return text::Utf16LeToGbk(*wideBase) + text::Utf16LeToGbk(*wideSuffix);
  }
  // Also reached when either Unicode string cannot be read, so damage there alone does not fail
  // the file.
  auto base = CStringAt(info, FieldAt(info, 0x10));
  if (!base) return base;
  auto suffix = CStringAt(info, FieldAt(info, 0x18));
  if (!suffix) return suffix;
  return *base + *suffix;
}

Result<LinkLocation> ReadLocation(std::span<const std::uint8_t> info) {
  const std::uint32_t headerSize = FieldAt(info, 0x04);
  if (headerSize < lnk::kLinkInfoHeaderSize || headerSize > info.size())
    return Failed("LinkInfo header size out of range");
  LinkLocation loc;
  const std::uint32_t volumeOffset = FieldAt(info, 0x0C);
  // Keeps the subtraction below from wrapping: with 60 bytes of info and the volume at 28, its
  // size may be 32 at most.
  if (volumeOffset >= info.size()) return Failed("VolumeID outside the LinkInfo");
  const std::uint32_t volumeSize = FieldAt(info, volumeOffset);
  // Rejects a volume without room for a label after its four fields, and also a size field that is
  // cut off, which FieldAt gives as 0.
  if (volumeSize <= lnk::kVolumeIdHeaderSize || volumeSize > info.size() - volumeOffset)
    return Failed("VolumeID size out of range");
  auto volume = info.subspan(volumeOffset, volumeSize);
  loc.driveType = FieldAt(volume, 0x04);
  loc.driveSerial = FieldAt(volume, 0x08);
  auto label = VolumeLabel(volume);
  if (!label) return tl::unexpected(label.error());
  loc.volumeLabel = std::move(*label);
  auto path = LocalPath(info, headerSize);
  if (!path) return tl::unexpected(path.error());
  loc.localPath = std::move(*path);
  return loc;
}

// LinkInfo, skipped by its size; only a local target (VolumeID and LocalBasePath) gives a
// location, and a local part that does not hold together makes the file unreadable.
Result<> ReadLinkInfo(std::span<const std::uint8_t> bytes, ByteReader& r, ShellLinkData& link) {
  const std::size_t start = r.Position();
  auto size = r.U32();
  // The size counts its own four bytes, which are already read, hence the 4 taken off. The lower
  // bound is tested first so that this cannot wrap.
  if (!size || *size < lnk::kLinkInfoHeaderSize || *size - 4 > r.Remaining())
    return Failed("LinkInfo size out of range");
  (void)r.Skip(*size - 4);  // checked above
  // From here on r already stands behind the section, so whatever is found inside cannot shift the
  // strings.
  auto info = bytes.subspan(start, *size);
  // A target without a local part is no failure; the link just has no location.
  if ((FieldAt(info, 0x08) & lnk::kVolumeIdAndLocalBasePath) == 0) return {};
  auto location = ReadLocation(info);
  if (!location) return tl::unexpected(location.error());
  link.location = std::move(*location);
  return {};
}

// The size does not count its own two bytes.
Result<> SkipIdList(ByteReader& r) {
  return r.U16().and_then([&](std::uint16_t size) { return r.Skip(size); });
}

// One counted string: UTF-16LE units, or bytes of the code page.
Result<std::string> ReadString(ByteReader& r, bool unicode) {
  auto count = r.U16();
  if (!count) return tl::unexpected(count.error());
  // The count is in characters: 5 takes ten bytes as UTF-16 and five in the code page.
  auto raw = r.Take(unicode ? 2 * std::size_t{*count} : *count);
  if (!raw) return tl::unexpected(raw.error());
  std::string bytes(raw->begin(), raw->end());
  return unicode ? text::Utf16LeToGbk(bytes) : bytes;
}

Result<> ReadStrings(ByteReader& r, ShellLinkData& link) {
  const bool unicode = (link.linkFlags & lnk::kIsUnicode) != 0;
  // The strings carry no tag of their own; only the flags and this table's order tell which is
  // which. Changing the order would put texts into the wrong fields.
  for (const lnk::StringField& f : lnk::kStringFields) {
    if ((link.linkFlags & f.flag) == 0) continue;
    auto read = ReadString(r, unicode);
    if (!read) return tl::unexpected(read.error());
    link.*f.field = std::move(*read);
  }
  return {};
}

}  // namespace

Result<ShellLinkData> DecodeShellLink(std::span<const std::uint8_t> bytes) {
  ByteReader r(bytes);
  ShellLinkData link;
  auto read = ReadHeader(r, link);
  if (read && (link.linkFlags & lnk::kHasLinkTargetIdList) != 0) read = SkipIdList(r);
  if (read && (link.linkFlags & lnk::kHasLinkInfo) != 0) read = ReadLinkInfo(bytes, r, link);
  // Done after reading, not instead of it: the section's bytes still have to be passed to reach
  // the strings.
  if (read && (link.linkFlags & lnk::kForceNoLinkInfo) != 0) link.location.reset();
  if (read) read = ReadStrings(r, link);
  if (!read) return tl::unexpected(read.error());
  return link;
}

}  // namespace lorvane::shell
