// setup's dialog templates parse and hold the controls the pages and windows rely on, where
// they are and with the texts they start with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Gbk.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinDefs.h"

namespace lorvane::setup {
namespace {

using ui::ControlKind;

// One control a template must hold. Rows are compared with the parsed controls by index, so they
// stand in the order in which the .dlg source lists its controls. Ids are unique only within one
// template: 1002 is a radio button in 130-agreement and the progress bar in 132-copying.
struct ControlRow {
  ControlKind kind;
  int id;
  std::string_view text;  // UTF-8
  int x, y, cx, cy;
  // Left at 0, the check becomes (style & 0) == 0, which holds for every style, so such a row asks
  // nothing about style.
  std::uint32_t style = 0;  // bits that must be set
};

// What one .dlg source must parse to. The caption and font are UTF-8 here and go through text::Sys
// before the comparison. The style lists required bits, and further bits in the parsed template
// are accepted.
struct TemplateRow {
  std::string_view file;
  int cx, cy;
  std::uint32_t style;
  std::string_view caption;
  std::string_view font;
  int points;
  // An empty list is a check too: the sizes must match, so 139-background, 144-splash and
  // 148-side-panel must hold no controls at all.
  std::vector<ControlRow> controls;
};

// The wizard pages are child windows of the sheet. Only this bit is required of their style.
constexpr std::uint32_t kPage = ui::WS_CHILD;

const std::vector<TemplateRow>& Templates() {
  static const std::vector<TemplateRow> rows = {
      {"129-welcome",
       285,
       180,
       kPage,
       "",
       "宋体",
       9,
       {{ControlKind::Static, 1007, "欢迎来到Zentrix安装程序,安装程序即将", 90, 7, 187, 8},
        {ControlKind::Static, 1008, "这个程序安装到你您的计算机.", 90, 20, 186, 8},
        {ControlKind::Static, 1009, "安装过程中,建议您关闭其它运行的程序,", 90, 45, 188, 8},
        {ControlKind::Static, 1010, "以免丢失数据.", 90, 60, 187, 8},
        {ControlKind::Static, 1011, "单击下一步将继续安装程序.", 90, 90, 189, 8},
        {ControlKind::Static, 1012, "单击取消将退出安装程序.", 90, 105, 189, 8},
        {ControlKind::Static, 1014, "", 90, 148, 190, 8}}},
      {"130-agreement",
       285,
       180,
       kPage,
       "",
       "宋体",
       9,
       {{ControlKind::Static, 1015, "请认真阅读下面的条款及其协议...", 91, 7, 190, 8},
        {ControlKind::Static, 1016, "如不遵从,请退出安装程序.", 91, 19, 190, 8},
        {ControlKind::Edit, 1006, "", 91, 32, 191, 99,
         ui::ES_MULTILINE | ui::ES_READONLY | ui::ES_WANTRETURN | ui::WS_BORDER | ui::WS_VSCROLL |
             ui::WS_TABSTOP},
        {ControlKind::RadioButton, 1001, "我接受", 123, 153, 84, 13, ui::BS_AUTORADIOBUTTON},
        {ControlKind::RadioButton, 1002, "我不接受", 211, 153, 69, 13, ui::BS_AUTORADIOBUTTON}}},
      {"131-destination",
       285,
       180,
       kPage,
       "",
       "宋体",
       9,
       {{ControlKind::Static, 1017, "安装程序将把Zentrix安装到下面的目录中.", 91, 8, 190, 8},
        {ControlKind::Static, 1018, "如果你想安装到与目前不同的新目录中,请单击浏览", 91, 23, 190,
         8},
        {ControlKind::Static, 1019, "按钮选择新的目录或用命令行输入目录名.", 92, 38, 185, 8},
        {ControlKind::Static, 1020, "请选择安装目录:", 92, 58, 188, 8},
        {ControlKind::Edit, 1000, "", 92, 71, 151, 15,
         ui::WS_BORDER | ui::WS_TABSTOP | ui::ES_AUTOHSCROLL},
        {ControlKind::PushButton, 1005, "浏览", 248, 71, 37, 15, ui::WS_TABSTOP}}},
      {"132-copying",
       285,
       180,
       kPage,
       "",
       "宋体",
       9,
       {{ControlKind::Static, 1021, "正在安装文件,请稍候...", 90, 8, 190, 8},
        {ControlKind::Animation, 1004, "", 96, 28, 178, 30},
        {ControlKind::Static, 1025, "正在拷贝...", 90, 76, 190, 8},
        {ControlKind::Progress, 1002, "", 90, 90, 190, 12},
        {ControlKind::Static, 1026, "估计剩余时间...", 90, 110, 190, 8}}},
      {"133-finish",
       285,
       180,
       kPage,
       "",
       "宋体",
       9,
       {{ControlKind::Static, 1022, "Zentrix已安装在您的计算机上.", 87, 11, 193, 8},
        {ControlKind::Static, 1023, "更多的信息请访问...", 87, 26, 191, 8},
        {ControlKind::CheckBox, 1003, "添加到桌面快捷式", 89, 45, 191, 13, ui::WS_TABSTOP},
        {ControlKind::CheckBox, 1005, "添加到开始菜单", 89, 63, 190, 13, ui::WS_TABSTOP},
        {ControlKind::CheckBox, 1004, "添加到程序组", 89, 81, 191, 13, ui::WS_TABSTOP},
        {ControlKind::CheckBox, 1006, "查看自述文件", 89, 107, 192, 13, ui::WS_TABSTOP},
        {ControlKind::CheckBox, 1007, "运行程序", 89, 123, 193, 13, ui::WS_TABSTOP},
        {ControlKind::Static, 1024, "           安装成功,谢谢使用!", 89, 149, 190, 8}}},
      {"136-question",
       199,
       61,
       ui::DS_MODALFRAME | ui::WS_POPUP | ui::WS_CAPTION | ui::WS_SYSMENU,
       "",
       "宋体",
       9,
       {{ControlKind::PushButton, ui::IDOK, "继续安装", 39, 38, 49, 19, ui::BS_CENTER},
        {ControlKind::PushButton, ui::IDCANCEL, "退出安装", 119, 38, 51, 19, ui::BS_CENTER},
        {ControlKind::Icon, 1027, "", 7, 10, 20, 20},
        {ControlKind::Edit, 1000, "", 32, 13, 160, 19,
         ui::ES_MULTILINE | ui::ES_READONLY | ui::ES_AUTOVSCROLL | ui::ES_WANTRETURN}}},
      {"139-background", 160, 110, ui::WS_POPUP | ui::WS_CAPTION, "SETUP", "System", 10, {}},
      {"144-splash", 187, 102, ui::WS_POPUP | ui::WS_BORDER, "", "System", 10, {}},
      {"145-preparing",
       227,
       61,
       ui::WS_POPUP | ui::WS_CAPTION,
       "安装向导",
       "楷体_GB2312",
       10,
       {{ControlKind::PushButton, ui::IDCANCEL, "取消", 181, 41, 39, 13, ui::BS_DEFPUSHBUTTON},
        {ControlKind::Progress, 1002, "", 7, 44, 170, 10},
        {ControlKind::Static, 1030,
         "XXXXX安装程序正准备安装向导,它将指导您完成安装设置程序,请稍候...", 33, 12, 174, 28},
        {ControlKind::Icon, 1031, "", 7, 14, 20, 20}}},
      {"148-side-panel", 56, 124, ui::WS_CHILD, "", "System", 10, {}},
  };
  return rows;
}

// Returns the raw bytes of setup/res/dialogs/<name>.dlg below the source tree, whose root the
// build passes in as LORVANE_SOURCE_DIR. A file that cannot be opened gives an empty string rather
// than an error, so a misspelt name first shows up in what the parser makes of empty text.
std::string ReadSource(std::string_view name) {
  const std::filesystem::path folder = std::filesystem::path(LORVANE_SOURCE_DIR) / "setup/res";
  const std::filesystem::path path = folder / "dialogs" / (std::string(name) + ".dlg");
  // Binary mode hands the parser the bytes exactly as stored, line ends included.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parses each source and compares it with its row, first the dialog's own fields, then control by
// control. The ASSERT checks leave the whole test, so after a parse failure or a wrong control
// count the templates further down the table are not looked at.
TEST(DialogTemplatesTest, EveryTemplateHoldsItsControls) {
  for (const TemplateRow& row : Templates()) {
    SCOPED_TRACE(row.file);
    const auto parsed = ui::ParseDialogTemplate(ReadSource(row.file));
    ASSERT_TRUE(parsed) << parsed.error().reason;
    const ui::DialogTemplate& dialog = *parsed;
    EXPECT_EQ(dialog.cx, row.cx);
    EXPECT_EQ(dialog.cy, row.cy);
    // Masking with the wanted bits before comparing makes this a test for "at least these bits".
    // An exact comparison would fail for each extra style bit that a template carries.
    EXPECT_EQ(dialog.style & row.style, row.style);
    EXPECT_EQ(dialog.caption, text::Sys(row.caption));
    EXPECT_EQ(dialog.fontName, text::Sys(row.font));
    EXPECT_EQ(dialog.fontPoints, row.points);
    // This has to be an ASSERT: the loop below runs to the row's count and indexes the parsed list
    // with it, so a shorter parsed list would be read past its end.
    ASSERT_EQ(dialog.controls.size(), row.controls.size());
    for (std::size_t i = 0; i < row.controls.size(); ++i) {
      const ControlRow& want = row.controls[i];
      const ui::ControlTemplate& got = dialog.controls[i];
      // Adds the control id to the template name already traced, so a failure names both.
      SCOPED_TRACE(want.id);
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.id, want.id);
      EXPECT_EQ(got.text, text::Sys(want.text));
      // Position and size are compared as one array, so a failure prints all four numbers
      // together. The extra parentheses keep the commas inside the braces from being taken as
      // macro argument separators.
      EXPECT_EQ((std::array{got.x, got.y, got.cx, got.cy}),
                (std::array{want.x, want.y, want.cx, want.cy}));
      EXPECT_EQ(got.style & want.style, want.style);
    }
  }
}

// The question box's message is a plain text area: no border, no tab stop.
TEST(DialogTemplatesTest, QuestionMessageHasNoFrame) {
  const auto parsed = ui::ParseDialogTemplate(ReadSource("136-question"));
  ASSERT_TRUE(parsed) << parsed.error().reason;
  // The message is found by position, as the last control of 136-question, which is the Edit 1000
  // row in the table. A control appended after it in the source would become the one checked here.
  const ui::ControlTemplate& message = parsed->controls.back();
  // The table can only demand bits, not forbid them, so the absence of these two needs its own
  // check.
  EXPECT_EQ(message.style & (ui::WS_BORDER | ui::WS_TABSTOP), 0u);
}

}  // namespace
}  // namespace lorvane::setup
