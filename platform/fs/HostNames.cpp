#include "platform/fs/HostNames.h"

#include "platform/text/Gbk.h"

namespace lorvane::fs {

Result<std::string> HostNameOf(std::string_view gbkName) {
  std::string utf8 = text::GbkToUtf8(gbkName);
  // GbkToUtf8 replaces what it cannot read; only a name that converts back unchanged is GBK.
  if (text::TryUtf8ToGbk(utf8) != gbkName) return Failed("the name is not GBK text");
  return utf8;
}

Result<std::string> WinNameOf(std::string_view hostName) {
  auto gbk = text::TryUtf8ToGbk(hostName);
  if (!gbk) return gbk;
  if (text::FindFirst(*gbk, '\\') != std::string::npos) return Failed("a backslash in the name");
  return gbk;
}

}  // namespace lorvane::fs
