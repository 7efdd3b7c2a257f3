#pragma once
// Builds setup scripts and packages in tests: a script as rows of 18 fields, and a package
// file of stub bytes, payload items, the scrambled script block and its trailer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Keys.h"

namespace lorvane::test {

using ScriptRow = std::vector<std::string>;

// One file row of a script, in its field order.
struct FileRowFields {
  std::string name = {};
  std::string folder = "INSTALL_FOLDER";
  std::string subfolder = {};
  std::string shortcutFlags = "0";
  std::string copyPolicy = "OVERWRITE_COPY";
  std::string storedLength = "0";
  std::string packageOffset = "0";
  std::string compressed = "FALSE";
  std::string shortcutDescription = {};
  std::string shortcutGroupFolder = {};
  std::string shortcutName = {};
  std::string logForUninstall = "FALSE";
  std::string quickLaunch = "FALSE";
  std::string fileTimes = {};
};
ScriptRow FileRow(const FileRowFields& fields);

// A script: nine leading rows (five pages, product, appearance, system, interface), all
// fields empty until set, and any file rows.
struct TestScript {
  TestScript();
  std::string& Field(std::size_t row, std::size_t field);  // 0-based
  std::vector<ScriptRow> rows;
  // Field text of the rows, 18 fields a row (short rows padded with empty fields).
  std::string Text() const;
};

class TestPackage {
 public:
  explicit TestPackage(std::string stub = std::string(512, 'M'));
  // Appends payload bytes and returns their offset.
  std::int32_t Add(std::string_view bytes);
  // Package bytes: everything added, then script scrambled with key, then the trailer.
  std::string Build(std::string_view script, std::string_view key = kScriptKey) const;

 private:
  std::string bytes_;
};

std::string Trailer(std::int64_t length, std::int64_t seek);

}  // namespace lorvane::test
