/*
 * Expands one member by chaining a FileByteSource over the package, FindHglzMember, which leaves
 * that source at the coded data, and an LzwDecoder that pulls chunks from it and pushes decoded
 * bytes to a sink. The path overload of ExpandMember opens the package and delegates to the other;
 * DecompressMember supplies a sink that fills a PlacedFile and commits it only after a good
 * result. Sinks receive bytes before the member's check is evaluated, so other callers must
 * discard them when the result is not Ok.
 */
#include "setup/install/DecompressMember.h"

#include "platform/fs/Files.h"
#include "platform/fs/PlacedFile.h"
#include "setup/install/FileByteSource.h"
#include "setup/install/HglzFormat.h"
#include "setup/install/HglzReader.h"

namespace lorvane::setup {

namespace {

// Members longer than this report progress, in steps of 1/100 of their coded length.
constexpr std::uint32_t kProgressThreshold = 1000;

ExpandResult DecodeInto(FileByteSource& source, const HglzMember& member,
                        const LzwDecoder::WriteBytes& write,
                        const DecompressProgressHook& progressHook) {
  const std::uint32_t dataLength = member.dataLength;
  // Above the threshold the step dataLength / 100 is at least 10, so a hook never comes with a
  // step of zero; 2550 coded bytes give a step of 25.
  const bool withHook = progressHook && dataLength > kProgressThreshold;
  CheckSum sum;
  const LzwDecoder::WriteBytes checked = [&](std::span<const std::uint8_t> bytes) {
    sum.Add(bytes);
    return write(bytes);
  };
  LzwDecoder decoder;
  decoder.Decode(
      dataLength, [&](std::span<std::uint8_t> chunk) { return source.Read(chunk); },
      member.check ? checked : write, withHook ? progressHook : LzwDecoder::ProgressHook{},
      withHook ? dataLength / 100 : 0);
  ExpandResult result{ExpandOutcome::Expanded, decoder.StopReason(), decoder.OutputCount()};
  // A refusal by the sink is sorted out first so that it is not reported as damage, and the check
  // is compared only after the end code, when the sum covers the whole output.
  if (result.stop == LzwStop::WriteFailed) {
    result.outcome = ExpandOutcome::WriteFailed;
  } else if (result.stop != LzwStop::EndCode) {
    result.outcome = ExpandOutcome::Damaged;
  } else if (member.check && sum.Value() != *member.check) {
    result.outcome = ExpandOutcome::Damaged;
    result.checkFailed = true;
  }
  return result;
}

}  // namespace

ExpandResult ExpandMember(std::string_view packagePath, std::int64_t offset,
                          std::int64_t storedLength, std::uint32_t memberIndex,
                          const LzwDecoder::WriteBytes& write,
                          const DecompressProgressHook& progressHook) {
  if (storedLength < hglz::kMinStreamLength) return {};
  fs::File package;
  if (!package.Open(packagePath, fs::File::Mode::Read)) return {};
  return ExpandMember(package, offset, storedLength, memberIndex, write, progressHook);
}

ExpandResult ExpandMember(fs::File& package, std::int64_t offset, std::int64_t storedLength,
                          std::uint32_t memberIndex, const LzwDecoder::WriteBytes& write,
                          const DecompressProgressHook& progressHook) {
  if (storedLength < hglz::kMinStreamLength || !package.IsOpen() || offset < 0) return {};
  // storedLength only sizes the source's first block here; it does not bound how far the decoder
  // may read.
  FileByteSource source(package, offset, storedLength);
  const auto member = FindHglzMember(source, memberIndex);
  if (!member) return {};
  // A member without coded data has not even an end code, so the decoder is bypassed. It expands
  // to nothing, and a check it carries must equal a default MemberCheck.
  if (member->dataLength == 0) {
    const bool sound = !member->check || *member->check == MemberCheck{};
    return {sound ? ExpandOutcome::Expanded : ExpandOutcome::Damaged, LzwStop::EndCode, 0, !sound};
  }
  return DecodeInto(source, *member, write, progressHook);
}

ExpandResult DecompressMember(std::string_view packagePath, std::string_view targetPath,
                              std::int64_t offset, std::int64_t storedLength,
                              std::uint32_t memberIndex,
                              const DecompressProgressHook& progressHook) {
  // Like a file opened for writing, a read-only target refuses to be replaced.
  const std::uint32_t attributes = fs::GetAttributes(targetPath);
  if (attributes != fs::kInvalidAttributes && (attributes & fs::kAttrReadOnly))
    return {ExpandOutcome::WriteFailed};
  fs::PlacedFile target;
  bool opened = false;
  // The temporary is made with the first bytes, so a refused stream leaves nothing behind.
  const LzwDecoder::WriteBytes write = [&](std::span<const std::uint8_t> bytes) {
    if (!opened && !(opened = target.Open(targetPath))) return false;
    return target.Write(bytes.data(), bytes.size());
  };
  ExpandResult result =
      ExpandMember(packagePath, offset, storedLength, memberIndex, write, progressHook);
  if (!result.Ok()) return result;
  // An empty member never calls write, so its target is opened here before the commit.
  if ((!opened && !target.Open(targetPath)) || !target.Commit())
    result.outcome = ExpandOutcome::WriteFailed;
  return result;
}

}  // namespace lorvane::setup
