/*
 * Builds the package in a replacement file and lets it take the target's place on commit. The
 * stream writes through its own duplicate of the descriptor, so closing it in Commit leaves the
 * replacement file's descriptor open for the final step.
 */
#include "tools/mkpackage/OutputFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lorvane::mkpackage {
namespace {

std::runtime_error CannotCreate(const std::filesystem::path& target, int error) {
  return std::runtime_error("cannot create " + target.string() + ": " + std::strerror(error));
}

fs::ReplacementFile Create(const std::filesystem::path& target) {
  // A new package's permissions are a new file's; the builder gives it the stub's.
  auto file = fs::ReplacementFile::Create(target, fs::NewFileMode());
  if (!file) throw CannotCreate(target, file.error().error);
  return std::move(*file);
}

}  // namespace

std::runtime_error WriteFault() {
  const int error = errno;
  if (error == 0) return std::runtime_error("cannot write the package");
  return std::runtime_error(std::string("cannot write the package: ") + std::strerror(error));
}

OutputFile::OutputFile(const std::filesystem::path& target)
    : target_(target),
      file_(Create(target)),
      buffer_(::fcntl(file_.Fd(), F_DUPFD_CLOEXEC, 0), std::ios::out | std::ios::binary),
      out_(&buffer_) {
  if (!buffer_.is_open()) throw CannotCreate(target_, errno);
}

std::int64_t OutputFile::Position() { return static_cast<std::int64_t>(out_.tellp()); }

void OutputFile::Commit() {
  // Cleared so that WriteFault cannot report a stale reason from an earlier call.
  errno = 0;
  out_.flush();
  // The close pushes out whatever the stream still holds, so it must succeed before the
  // replacement is placed; otherwise a truncated package could become the target.
  if (!out_ || !buffer_.close()) throw WriteFault();
  if (const auto placed = file_.Commit(); !placed)
    throw CannotCreate(target_, placed.error().error);
}

}  // namespace lorvane::mkpackage
