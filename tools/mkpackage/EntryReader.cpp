/*
 * Streams a file entry's content to a sink, copied as stored or decoded from an HGLZ stream.
 * ReadEntry chooses the way by the entry's compressed flag; both read through a PackageRangeSource
 * and report faults as PackageFault. The sink gets bytes before the final checks are made, so a
 * caller must not take them as good until ReadEntry returns.
 */
#include "tools/mkpackage/EntryReader.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "setup/install/HglzFormat.h"
#include "setup/install/HglzReader.h"
#include "setup/install/LzwDecoder.h"
#include "setup/install/MemberCheck.h"
#include "tools/mkpackage/PackageFault.h"
#include "tools/mkpackage/PackageRangeSource.h"

namespace lorvane::mkpackage {

namespace {

constexpr std::size_t kCopyBuffer = 64 * 1024;

EntryReadResult CopyStored(PackageFile& package, const setup::FileEntry& entry,
                           const ByteSink& sink) {
  // Offset 100 and length 50 give the range 100 to 150. The offset is widened first so that the
  // sum is formed in 64 bits.
  PackageRangeSource source(package, entry.packageOffset,
                            std::int64_t{entry.packageOffset} + entry.storedLength);
  std::vector<std::uint8_t> buffer(kCopyBuffer);
  EntryReadResult result;
  while (const std::size_t got = source.Read(buffer)) {
    if (!sink(std::span(buffer).first(got))) throw PackageFault("cannot write the output");
    result.bytesWritten += got;
  }
  // A read of 0 ends the loop whether or not the range was complete; the count tells the two
  // apart.
  if (result.bytesWritten != static_cast<std::uint64_t>(entry.storedLength))
    throw PackageFault("stored data ends early");
  result.streamEnd = source.Position();
  return result;
}

std::string Hex(std::uint32_t value) {
  // Eight digits and the closing null fit; 0x1A2B becomes "00001A2B".
  char text[11];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

std::string StopText(setup::LzwStop stop) {
  switch (stop) {
    case setup::LzwStop::EndCode:
      return "end code";
    case setup::LzwStop::InputEnded:
      return "data ends without an end code";
    case setup::LzwStop::BadCode:
      return "invalid code";
    case setup::LzwStop::DictionaryFull:
      return "dictionary overflow";
    case setup::LzwStop::WriteFailed:
      return "cannot write the output";
  }
  return "unknown fault";
}

EntryReadResult DecodeStream(PackageFile& package, const setup::FileEntry& entry,
                             const ByteSink& sink) {
  if (entry.storedLength < setup::hglz::kMinStreamLength)
    throw PackageFault("stored length " + std::to_string(entry.storedLength) +
                       " is below the smallest stream (38 bytes)");
  // The range runs to the end of the package, not to storedLength: the member's own data length
  // limits the decoding.
  PackageRangeSource source(package, entry.packageOffset, package.Size());
  const auto member = setup::FindHglzMember(source, 0);
  if (!member) throw PackageFault("not an HGLZ stream (header check failed)");
  // Taken after the header is read and before decoding moves the source on; streamEnd is counted
  // from here.
  const std::int64_t dataStart = source.Position();
  setup::LzwDecoder decoder;
  const setup::LzwDecoder::ReadChunk read = [&](std::span<std::uint8_t> chunk) {
    return source.Read(chunk);
  };
  setup::CheckSum sum;
  // The sum takes in the decoded bytes on their way to the sink, so the check needs no second
  // pass.
  const ByteSink checked = [&](std::span<const std::uint8_t> bytes) {
    sum.Add(bytes);
    return sink(bytes);
  };
  // For a data length of 0 the decoder is not run, and the stop reason tested next is the one it
  // was constructed with.
  const bool exact = member->dataLength == 0 || decoder.Decode(member->dataLength, read, checked);
  // Tested before exact, so that a bad code or a failed write is reported as such and not as a
  // length fault.
  if (decoder.StopReason() != setup::LzwStop::EndCode)
    throw PackageFault("compressed data does not decode: " + StopText(decoder.StopReason()));
  if (!exact) throw PackageFault("end code before the member's data length is used up");
  if (member->check && sum.Value() != *member->check) {
    throw PackageFault("decoded bytes do not match the member's check (length " +
                       std::to_string(sum.Value().length) + ", expected " +
                       std::to_string(member->check->length) + "; CRC-32 " + Hex(sum.Value().crc) +
                       ", expected " + Hex(member->check->crc) + ")");
  }
  // Data starting at 1000 with a length of 200 ends at 1200.
  return {decoder.OutputCount(), dataStart + static_cast<std::int64_t>(member->dataLength)};
}

}  // namespace

EntryReadResult ReadEntry(PackageFile& package, const setup::FileEntry& entry,
                          const ByteSink& sink) {
  return entry.compressed ? DecodeStream(package, entry, sink) : CopyStored(package, entry, sink);
}

}  // namespace lorvane::mkpackage
