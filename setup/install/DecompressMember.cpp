#include "setup/install/DecompressMember.h"

#include "platform/fs/Files.h"
#include "setup/install/FileByteSource.h"
#include "setup/install/HglzFormat.h"
#include "setup/install/HglzReader.h"
#include "setup/install/LzwDecoder.h"

namespace lorvane::setup {

namespace {

// Members longer than this report progress, in steps of 1/100 of their coded length.
constexpr std::uint32_t kProgressThreshold = 1000;

void DecodeInto(FileByteSource& source, std::uint32_t dataLength, fs::File& target,
                const DecompressProgressHook& progressHook) {
  const bool withHook = progressHook && dataLength > kProgressThreshold;
  LzwDecoder decoder;
  decoder.Decode(
      dataLength, [&](std::span<std::uint8_t> chunk) { return source.Read(chunk); },
      [&](std::span<const std::uint8_t> bytes) { return target.Write(bytes.data(), bytes.size()); },
      withHook ? progressHook : LzwDecoder::ProgressHook{}, withHook ? dataLength / 100 : 0);
}

}  // namespace

int DecompressMember(std::string_view packagePath, std::string_view targetPath,
                     std::int64_t offset, std::int64_t storedLength, std::uint32_t memberIndex,
                     const DecompressProgressHook& progressHook) {
  if (storedLength < hglz::kMinStreamLength) return 0;
  fs::File package;
  if (!package.Open(packagePath, fs::File::Mode::Read)) return 0;
  return DecompressMember(package, targetPath, offset, storedLength, memberIndex, progressHook);
}

int DecompressMember(fs::File& package, std::string_view targetPath, std::int64_t offset,
                     std::int64_t storedLength, std::uint32_t memberIndex,
                     const DecompressProgressHook& progressHook) {
  if (storedLength < hglz::kMinStreamLength || !package.IsOpen() || offset < 0) return 0;
  FileByteSource source(package, offset, storedLength);
  const auto dataLength = FindHglzMember(source, memberIndex);
  if (!dataLength) return 0;

  fs::File target;
  if (!target.Open(targetPath, fs::File::Mode::Write)) return 0;
  if (*dataLength != 0) DecodeInto(source, *dataLength, target, progressHook);
  target.Flush();
  target.Close();
  return 1;
}

}  // namespace lorvane::setup
