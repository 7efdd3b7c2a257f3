/*
 * Turns the log into lines by reading the file in 4096-byte chunks into buffer_, where position_
 * marks the first unread character. ended_ stops further reads once a read has returned nothing or
 * failed, until Rewind clears it. Sections can only be taken in file order: SkipLine for the
 * header, then ReadEntries for the body, with Rewind before a second pass.
 */
#include "vevove/InstallLogReader.h"

#include <array>

namespace lorvane::vevove {

bool InstallLogReader::Open(std::string_view path) {
  Rewind();
  return file_.Open(path, fs::File::Mode::Read, true);
}

void InstallLogReader::Rewind() {
  if (file_.IsOpen()) file_.Seek(0);
  buffer_.clear();
  position_ = 0;
  ended_ = false;
}

bool InstallLogReader::Fill() {
  if (ended_ || !file_.IsOpen()) return false;
  std::array<char, 4096> chunk{};
  const std::int64_t count = file_.Read(chunk.data(), chunk.size());
  if (count <= 0) {
    ended_ = true;
    return false;
  }
  buffer_.erase(0, position_);
  position_ = 0;
  buffer_.append(chunk.data(), static_cast<std::size_t>(count));
  return true;
}

std::optional<std::string> InstallLogReader::ReadLine() {
  std::size_t end = buffer_.find('\n', position_);
  while (end == std::string::npos) {
    // Fill moves the unread bytes to the front; search only what it added.
    const std::size_t searched = buffer_.size() - position_;
    if (!Fill()) break;
    end = buffer_.find('\n', searched);
  }
  if (end == std::string::npos && position_ >= buffer_.size()) return std::nullopt;
  // Text after the last line feed still counts as a line and loses its last character too.
  if (end == std::string::npos) end = buffer_.size();
  std::string line = buffer_.substr(position_, end - position_);
  position_ = end < buffer_.size() ? end + 1 : end;
  if (const std::size_t zero = line.find('\0'); zero != std::string::npos) line.resize(zero);
  // The cut at the zero byte comes first, so the character dropped here is the one before it. A
  // line holding just a CR becomes empty and so ends a section in ReadEntries.
  if (!line.empty()) line.pop_back();
  return line;
}

std::vector<std::string> InstallLogReader::ReadEntries() {
  std::vector<std::string> entries;
  while (auto line = ReadLine()) {
    if (line->empty()) break;
    entries.push_back(std::move(*line));
  }
  return entries;
}

}  // namespace lorvane::vevove
