/*
 * Builds a link file in memory in two stages. The first converts the strings, checks every limit
 * and collects the flags; the second writes the sections in file order. The flags stand in the
 * header, ahead of the data they announce, so they must be complete before the first byte is
 * written, and the second stage has no failure of its own to report.
 */
#include "platform/shell/ShellLinkEncoder.h"

#include <string_view>

#include "platform/shell/ShellLinkFormat.h"
#include "platform/text/Utf16.h"

namespace lorvane::shell {
namespace {

// Little-endian output.
class ByteWriter {
 public:
  // Room for a whole header from the start: the writes then never grow a tiny buffer.
  ByteWriter() { out_.reserve(kInitialCapacity); }
  void U16(std::uint16_t v) { Le(v, 2); }
  void U32(std::uint32_t v) { Le(v, 4); }
  void U64(std::uint64_t v) { Le(v, 8); }
  void Bytes(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }
  void Zeros(std::size_t n) { out_.insert(out_.end(), n, 0); }
  void CString(std::string_view s) {
    Bytes(s);
    Zeros(1);
  }
  // Not const, so that the finished buffer can be moved out; the writer is spent after that.
  std::vector<std::uint8_t>& Out() { return out_; }

 private:
  static constexpr std::size_t kInitialCapacity = 512;

  // Appends the low byte first whatever the host's byte order: U16(0x1234) gives 0x34, 0x12.
  void Le(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> out_;
};

std::uint32_t Size32(std::size_t n) { return static_cast<std::uint32_t>(n); }

// LinkInfo with a VolumeID and the whole path in LocalBasePath, an empty suffix (as the shell
// writes it for a local target).
void WriteLinkInfo(ByteWriter& w, const LinkLocation& loc) {
  // All offsets count from the start of LinkInfo, and each text has one byte more for its NUL.
  // With an empty label and "C:\App\app.exe" (14 bytes), the volume takes 17 bytes, the path
  // starts at 28 + 17 = 45, the suffix at 60, and the total is 61.
  const std::size_t volumeIdSize = lnk::kVolumeIdHeaderSize + loc.volumeLabel.size() + 1;
  const std::size_t basePathOffset = lnk::kLinkInfoHeaderSize + volumeIdSize;
  const std::size_t suffixOffset = basePathOffset + loc.localPath.size() + 1;
  const std::size_t total = suffixOffset + 1;
  w.U32(Size32(total));
  w.U32(lnk::kLinkInfoHeaderSize);
  w.U32(lnk::kVolumeIdAndLocalBasePath);
  w.U32(lnk::kLinkInfoHeaderSize);  // VolumeIDOffset: right after the header
  w.U32(Size32(basePathOffset));
  w.U32(0);  // no CommonNetworkRelativeLink
  w.U32(Size32(suffixOffset));
  // The VolumeID begins here, after seven fields of four bytes, which is the 0x1C given as its
  // offset.
  w.U32(Size32(volumeIdSize));
  w.U32(loc.driveType);
  w.U32(loc.driveSerial);
  w.U32(lnk::kVolumeIdHeaderSize);  // VolumeLabelOffset: the label follows the fields
  w.CString(loc.volumeLabel);
  w.CString(loc.localPath);
  w.CString("");
}

void WriteHeader(ByteWriter& w, const ShellLinkData& link, std::uint32_t flags) {
  w.U32(lnk::kHeaderSize);
  w.Bytes({reinterpret_cast<const char*>(lnk::kLinkClsid.data()), lnk::kLinkClsid.size()});
  w.U32(flags);
  w.U32(link.fileAttributes);
  w.U64(link.creationTime);
  w.U64(link.accessTime);
  w.U64(link.writeTime);
  w.U32(link.fileSize);
  w.U32(static_cast<std::uint32_t>(link.iconIndex));
  w.U32(link.showCommand);
  w.U16(link.hotKey);
  // The hot key ends at 0x42; ten more bytes complete the 0x4C announced as the header size.
  w.Zeros(10);  // Reserved1..3
}

}  // namespace

Result<std::vector<std::uint8_t>> EncodeShellLink(const ShellLinkData& link) {
  std::uint32_t flags = lnk::kIsUnicode;
  std::vector<std::string> strings;  // UTF-16LE, in file order
  for (const lnk::StringField& f : lnk::kStringFields) {
    const std::optional<std::string>& value = link.*f.field;
    // An absent string leaves neither flag nor bytes; one that is present but empty is stored with
    // a count of 0.
    if (!value) continue;
    std::string utf16 = text::GbkToUtf16Le(*value);
    // Limits are in UTF-16 units, so a character outside the BMP counts as two. No limit exceeds
    // 65535, which lets the count below fit its 16 bits.
    if (utf16.size() / 2 > f.maxChars)
      return Failed(std::string("the ") + f.name + " is over " + std::to_string(f.maxChars) +
                    " characters");
    flags |= f.flag;
    strings.push_back(std::move(utf16));
  }
  if (link.location) {
    const LinkLocation& loc = *link.location;
    // Both texts are stored NUL-terminated, so a NUL inside would end them early for a reader.
    if (loc.localPath.find('\0') != std::string::npos ||
        loc.volumeLabel.find('\0') != std::string::npos)
      return Failed("a NUL byte in the local path or volume label");
    flags |= lnk::kHasLinkInfo;
  }

  ByteWriter w;
  WriteHeader(w, link, flags);
  if (link.location) WriteLinkInfo(w, *link.location);
  for (const std::string& s : strings) {
    w.U16(static_cast<std::uint16_t>(s.size() / 2));
    w.Bytes(s);
  }
  w.U32(0);  // terminal block of ExtraData
  // Out() gives a reference to the member, which would be copied without the move.
  return std::move(w.Out());
}

}  // namespace lorvane::shell
