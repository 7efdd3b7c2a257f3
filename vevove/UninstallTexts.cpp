/*
 * Keeps the uninstaller's own texts as pairs and fills in their placeholder. Text uses the number
 * of the enumerator as an index, so the rows of kTexts must stand in the order of UninstallText.
 */
#include "vevove/UninstallTexts.h"

#include <array>

#include "platform/text/Gbk.h"

namespace lorvane::vevove {
namespace {

struct Twins {
  std::string_view chinese;  // UTF-8 source text
  std::string_view english;
};

constexpr std::array<Twins, 13> kTexts = {{
    {"正在准备卸载%s...", "Preparing uninstall %s..."},
    {"取消", "Cancel"},
    {"正在卸载%s...", "Uninstalling %s..."},
    {"正在读取文件信息...", "Getting files information..."},
    {"正在删除 %s", "Deleting %s"},
    {"正在删除文件类型关联", "Deleting files type"},
    {"正在删除右键关联", "Deleting right click"},
    {"正在删除文件快捷式", "Deleting files shortcut"},
    {"正在删除注册表信息", "Deleting registered information"},
    {"卸载完成,请单击[%s]退出", "Uninstall complete,please click [%s] exit"},
    {"退出", "Exit"},
    {"以下文件未被删除...", "The following files aren't deleted."},
    {"打开 setup.log 失败!", "Open setup.log file failure!"},
}};

}  // namespace

std::string Text(UninstallText id, bool chinese, std::string_view argument) {
  // An enumerator without a row makes at() throw instead of reading past the table.
  const Twins& twins = kTexts.at(static_cast<std::size_t>(id));
  // Only the pattern is converted; the argument goes in afterwards byte for byte, so it must
  // already be in the encoding that Sys produces.
  std::string text = chinese ? text::Sys(twins.chinese) : std::string(twins.english);
  // The argument is data, never a format: it is put in as it stands.
  if (const std::size_t slot = text.find("%s"); slot != std::string::npos)
    text.replace(slot, 2, argument);
  return text;
}

}  // namespace lorvane::vevove
