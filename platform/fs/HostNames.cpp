#include "platform/fs/HostNames.h"

#include "platform/text/Gbk.h"

namespace lorvane::fs {

std::optional<std::string> HostNameOf(std::string_view gbkName) {
  std::string utf8 = text::GbkToUtf8(gbkName);
  // GbkToUtf8 replaces what it cannot read; only a name that converts back unchanged is GBK.
  if (text::TryUtf8ToGbk(utf8) != gbkName) return std::nullopt;
  return utf8;
}

std::optional<std::string> WinNameOf(std::string_view hostName) {
  auto gbk = text::TryUtf8ToGbk(hostName);
  if (!gbk || text::FindFirst(*gbk, '\\') != std::string::npos) return std::nullopt;
  return gbk;
}

}  // namespace lorvane::fs
