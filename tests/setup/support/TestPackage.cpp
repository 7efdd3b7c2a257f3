/*
 * Builds script text and package bytes for installer tests. A TestScript collects rows and turns
 * them into field text; a TestPackage gathers stub and payload bytes, and Build appends the
 * scrambled script and a trailer saying how long that block is and where it starts.
 */
#include "tests/setup/support/TestPackage.h"

#include <vector>

#include "common/FieldText.h"
#include "common/Scrambler.h"

namespace lorvane::test {

constexpr std::size_t kFieldsPerRow = 18;

// Position alone gives a field its meaning. The 14 values here are filled up to 18 by Text.
ScriptRow FileRow(const FileRowFields& f) {
  return {f.name,
          f.folder,
          f.subfolder,
          f.shortcutFlags,
          f.copyPolicy,
          f.storedLength,
          f.packageOffset,
          f.compressed,
          f.shortcutDescription,
          f.shortcutGroupFolder,
          f.shortcutName,
          f.logForUninstall,
          f.quickLaunch,
          f.fileTimes};
}

TestScript::TestScript() : rows(9, ScriptRow(kFieldsPerRow)) {}

// Grows the script as needed, so setting row 9 of a new script adds a tenth row. A later call that
// grows it can invalidate the returned reference.
std::string& TestScript::Field(std::size_t row, std::size_t field) {
  if (rows.size() <= row) rows.resize(row + 1);
  if (rows[row].size() <= field) rows[row].resize(field + 1);
  return rows[row][field];
}

std::string TestScript::Text() const {
  FieldText text;
  text.fieldsPerRow = kFieldsPerRow;
  for (const ScriptRow& row : rows) {
    // Fields past the eighteenth are left out, which keeps the rows aligned.
    for (std::size_t i = 0; i < kFieldsPerRow; ++i) text.AppendField(i < row.size() ? row[i] : "");
  }
  return text.CopyOut();
}

TestPackage::TestPackage(std::string stub) : bytes_(std::move(stub)) {}

std::int32_t TestPackage::Add(std::string_view bytes) {
  // Taken before appending: with the default stub, the first item is at 512.
  const auto offset = static_cast<std::int32_t>(bytes_.size());
  bytes_.append(bytes);
  return offset;
}

std::string TestPackage::Build(std::string_view script, std::string_view key) const {
  std::vector<std::uint8_t> block(script.begin(), script.end());
  ScrambleBuffer(block, key);
  // bytes_ stays unchanged, so its size is the block's start and Build can be called again.
  return bytes_ + std::string(block.begin(), block.end()) + Trailer(block.size(), bytes_.size());
}

// Trailer(100, 512) gives "&LEN:100,SEEK:512.".
std::string Trailer(std::int64_t length, std::int64_t seek) {
  return "&LEN:" + std::to_string(length) + ",SEEK:" + std::to_string(seek) + ".";
}

}  // namespace lorvane::test
