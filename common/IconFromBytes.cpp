#include "common/IconFromBytes.h"

#include <vector>

#include "common/FileRange.h"
#include "common/ScriptBlock.h"
#include "platform/fs/Files.h"

namespace lorvane {
namespace {

bool WriteTempFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  fs::File file;
  if (!file.Open(path, fs::File::Mode::Write)) return false;
  const bool written = file.Write(bytes.data(), bytes.size());
  file.Close();
  return written;
}

}  // namespace

ui::Icon LoadIconFromBytes(std::span<const std::uint8_t> bytes) {
  const std::string path = TempFilePath();
  if (fs::Exists(path)) fs::SetAttributes(path, fs::kAttrNormal);
  if (!WriteTempFile(path, bytes)) return ui::Icon();
  // The icon is read back from the file, whose size bounds what is read.
  const std::optional<std::vector<std::uint8_t>> stored = ReadFileRange(path, 0, -1);
  fs::DeleteFile(path);
  return stored ? ui::Icon::FromBytes(*stored) : ui::Icon();
}

}  // namespace lorvane
