/*
 * Lays out a package front to back: stub, pictures, files, script, trailer. Each append notes the
 * output position before and after its data, and the resulting offset and length go into the
 * settings or the file entry. The script is generated from those values, so it can only be written
 * once the whole payload is in place. All steps write to the one output stream held by Builder,
 * and an exception before the final commit abandons the build.
 */
#include "tools/mkpackage/PackageBuilder.h"

#include <fstream>
#include <limits>
#include <stdexcept>
#include <vector>

#include "common/Keys.h"
#include "common/Scrambler.h"
#include "common/ScriptBlock.h"
#include "tools/mkpackage/ManifestError.h"
#include "tools/mkpackage/OutputFile.h"
#include "tools/mkpackage/ProgressLine.h"
#include "tools/mkpackage/ScriptWriter.h"
#include "tools/mkpackage/lzw/HglzWriter.h"

namespace lorvane::mkpackage {

namespace {

// Offsets and lengths are stored as signed 32-bit numbers, so the output position is held to
// 2147483647; the casts in Range rely on this.
constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kCopyBuffer = 64 * 1024;

struct StoredRange {
  std::int32_t offset = 0;
  std::int32_t length = 0;
};

class Builder {
 public:
  explicit Builder(const std::filesystem::path& output) : out_(output) {}

  // A stub fault is a plain runtime_error because there is no PayloadSource, and so no manifest
  // field, to name.
  void CopyStub(const std::filesystem::path& stub) {
    std::ifstream in(stub, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the stub " + stub.string());
    Copy(in, [&] { return std::runtime_error("cannot read the stub " + stub.string()); });
    CheckPosition("the stub");
  }

  // Stores the file byte for byte. If the output stands at 1000 and the source has 250 bytes, the
  // result is offset 1000, length 250.
  StoredRange AppendPlain(const PayloadSource& source) {
    const std::int64_t start = out_.Position();
    std::ifstream in(source.path, std::ios::binary);
    if (!in) throw ManifestError(source.field, "cannot read " + source.path.string());
    Copy(in, [&] { return ManifestError(source.field, "cannot read " + source.path.string()); });
    return Range(start, source);
  }

  StoredRange AppendCompressed(const PayloadSource& source, std::string_view memberName) {
    const std::int64_t start = out_.Position();
    std::ifstream in(source.path, std::ios::binary);
    if (!in) throw ManifestError(source.field, "cannot read " + source.path.string());
    // The size feeds nothing but the progress line, so a failed lookup does not stop the build.
    std::error_code ignored;
    ProgressLine progress(source.path.filename().string(),
                          std::filesystem::file_size(source.path, ignored));
    HglzWriter writer(out_.Stream());
    if (!writer.Begin(memberName)) throw WriteFault();
    std::vector<std::uint8_t> buffer(kCopyBuffer);
    std::uint64_t done = 0;
    // The last read usually comes up short and sets the stream's fail state, yet its bytes still
    // count: a 100000-byte file gives 65536 bytes, then 34464, and then the loop ends.
    while (in) {
      in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
      const auto got = static_cast<std::size_t>(in.gcount());
      if (got == 0) break;
      if (!writer.Write(std::span(buffer).first(got))) throw WriteFault();
      progress.Update(done += got);
      // Checked per chunk so that an oversized input stops early; Range checks again once Finish
      // has completed the stream.
      if (out_.Position() > kMaxOffset) throw TooLarge(source.field);
    }
    // Reaching the end of the file sets eof and fail but not bad, so bad marks a real read error.
    if (in.bad()) throw ManifestError(source.field, "cannot read " + source.path.string());
    if (!writer.Finish()) throw WriteFault();
    return Range(start, source);
  }

  // Takes the script by value because it is scrambled in place. With the payload ending at 5000
  // and a script of 300 bytes, the trailer records length 300 and offset 5000 and itself starts at
  // 5300.
  void Finish(std::string script) {
    const std::int64_t seek = out_.Position();
    std::span bytes(reinterpret_cast<std::uint8_t*>(script.data()), script.size());
    ScrambleBuffer(bytes, kScriptKey);
    out_.Stream().write(script.data(), static_cast<std::streamsize>(script.size()));
    CheckPosition("the script");
    const std::string trailer = ScriptTrailer(static_cast<std::int64_t>(script.size()), seek);
    out_.Stream().write(trailer.data(), static_cast<std::streamsize>(trailer.size()));
    if (!out_.Stream()) throw WriteFault();
    out_.Commit();
  }

  std::int64_t Position() { return out_.Position(); }

 private:
  // Shared by the stub and plain files. The caller passes a function that makes the exception, so
  // each keeps its own error type and the exception is built only when a read fails.
  template <typename MakeReadFault>
  void Copy(std::ifstream& in, MakeReadFault readFault) {
    std::vector<char> buffer(kCopyBuffer);
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      const std::streamsize got = in.gcount();
      if (got <= 0) break;
      if (!out_.Stream().write(buffer.data(), got)) throw WriteFault();
      if (out_.Position() > kMaxOffset) throw std::runtime_error(TooLargeText());
    }
    if (in.bad()) throw readFault();
  }

  StoredRange Range(std::int64_t start, const PayloadSource& source) {
    // A failed stream reports position -1, which would pass the size check below, so its state is
    // tested first.
    if (!out_.Stream()) throw WriteFault();
    const std::int64_t end = out_.Position();
    if (end > kMaxOffset) throw TooLarge(source.field);
    return {static_cast<std::int32_t>(start), static_cast<std::int32_t>(end - start)};
  }

  void CheckPosition(const char* what) {
    if (!out_.Stream()) throw WriteFault();
    if (out_.Position() > kMaxOffset)
      throw std::runtime_error(std::string(what) + ": " + TooLargeText());
  }

  static std::string TooLargeText() {
    return "the package would pass 2147483647 bytes, the largest offset a script can hold";
  }
  static ManifestError TooLarge(const std::string& field) {
    return ManifestError(field, TooLargeText());
  }

  OutputFile out_;
};

// Without a source the length and offset keep the values they had in the settings. An empty file
// is refused because a length of 0 in the script means that there is no such picture.
void AppendPicture(Builder& builder, const std::optional<PayloadSource>& source,
                   std::int32_t& length, std::int32_t& offset) {
  if (!source) return;
  const StoredRange range = builder.AppendPlain(*source);
  if (range.length == 0) throw ManifestError(source->field, "the file is empty");
  length = range.length;
  offset = range.offset;
}

}  // namespace

BuildSummary BuildPackage(BuildPlan plan, const std::filesystem::path& stub,
                          const std::filesystem::path& output) {
  setup::SetupSettings& s = plan.settings;
  Builder builder(output);
  // The stub goes first, so all recorded offsets count from the start of the package and include
  // the stub's length.
  builder.CopyStub(stub);
  AppendPicture(builder, plan.sidePicture, s.sidePictureLength, s.sidePictureOffset);
  AppendPicture(builder, plan.icon, s.iconLength, s.iconOffset);
  AppendPicture(builder, plan.backgroundPicture, s.backgroundPictureLength,
                s.backgroundPictureOffset);
  AppendPicture(builder, plan.splashPicture, s.splashPictureLength, s.splashPictureOffset);
  std::vector<setup::FileEntry> entries;
  for (PlannedFile& file : plan.files) {
    const StoredRange range = file.entry.compressed
                                  ? builder.AppendCompressed(file.source, file.entry.name.View())
                                  : builder.AppendPlain(file.source);
    // The range must be filled in before the entry is copied into entries, since WriteScript reads
    // the copies.
    file.entry.packageOffset = range.offset;
    file.entry.storedLength = range.length;
    entries.push_back(file.entry);
  }
  builder.Finish(WriteScript(s, entries));
  // Done after the commit, on the file now at the output path. A failure here is ignored and the
  // package stays in place.
  std::error_code error;
  const auto stubPermissions = std::filesystem::status(stub, error).permissions();
  if (!error) std::filesystem::permissions(output, stubPermissions, error);
  return {static_cast<std::int64_t>(std::filesystem::file_size(output, error)), entries.size()};
}

}  // namespace lorvane::mkpackage
