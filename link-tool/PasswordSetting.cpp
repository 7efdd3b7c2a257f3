#include "link-tool/PasswordSetting.h"

#include "link-tool/IniText.h"
#include "platform/fs/Files.h"
#include "platform/text/Gbk.h"

namespace lorvane::link {
namespace {

// An ini file of more is not ours.
constexpr std::int64_t kMaxIniBytes = 64 * 1024;

// The whole file, or nothing when it cannot be read (or is too large to be ours).
std::optional<std::string> ReadSmallFile(const std::string& path) {
  fs::File file;
  if (!file.Open(path, fs::File::Mode::Read) || file.Size() < 0 || file.Size() > kMaxIniBytes)
    return std::nullopt;
  std::string text(static_cast<std::size_t>(file.Size()), '\0');
  if (file.Read(text.data(), text.size()) != static_cast<std::int64_t>(text.size()))
    return std::nullopt;
  return text;
}

}  // namespace

PasswordSetting ReadPasswordSetting(std::string_view ownFolder) {
  const std::string path = std::string(ownFolder) + "\\Quarnel.ini";
  PasswordSetting setting;
  const std::optional<std::string> text = ReadSmallFile(path);
  if (!text) {
    setting.failure = text::Sys("无法读取设置文件 '") + path + "'.";
    return setting;
  }
  std::optional<std::string> password = IniValue(*text, "Database", "Password");
  if (!password || password->empty()) {
    setting.failure = text::Sys("设置文件 '") + path +
                      text::Sys("' 中没有数据库密码 ([Database] 下的 Password=).");
    return setting;
  }
  setting.password = std::move(password);
  return setting;
}

}  // namespace lorvane::link
