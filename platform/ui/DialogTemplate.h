#pragma once
// Dialog templates: the text form of a dialog resource, a subset of the resource-script
// DIALOGEX statement, compiled into a program as resource type "DIALOG" with a numeric id.
//
//   // comments run to the end of the line
//   129 DIALOGEX 0, 0, 285, 180            (DIALOG is accepted too; the leading name is free)
//   STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
//   EXSTYLE WS_EX_APPWINDOW
//   CAPTION "安装向导"
//   FONT 9, "宋体"                          (DIALOGEX may add ", weight, italic, charset")
//   LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED   (accepted and ignored)
//   BEGIN                                   ({ and } are accepted for BEGIN and END)
//     DEFPUSHBUTTON "确定", IDOK, 114, 152, 50, 14
//     PUSHBUTTON    "取消", IDCANCEL, 201, 152, 50, 14 [, style [, exstyle]]
//     LTEXT | CTEXT | RTEXT | GROUPBOX | AUTOCHECKBOX | AUTORADIOBUTTON  (same shape)
//     EDITTEXT      1000, 92, 71, 151, 15 [, style [, exstyle]]
//     LISTBOX       1224, 10, 10, 100, 80 [, style [, exstyle]]
//     ICON          128, 1031, 7, 14 [, 20, 20 [, style [, exstyle]]]   (first: icon id or "")
//     CONTROL       "", 1002, "msctls_progress32", WS_BORDER, 86, 113, 186, 17 [, exstyle]
//   END
//
// CONTROL classes: "Button", "Static", "Edit", "ListBox", "msctls_progress32",
// "SysAnimate32", and the tools' "LorvaneDriveList" and "LorvaneFolderList". Ids are numbers or
// IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE, IDHELP, IDC_STATIC (-1). Styles are
// names of Styles.h or numbers (decimal or 0x hex) joined by "|", and "NOT NAME" removes a bit of
// the default style. Strings are in double quotes; "" is a quote and \n \r \t \\ \" are escapes.
// The text is UTF-8; the parsed texts are GBK. Positions and sizes are dialog units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace lorvane::ui {

enum class ControlKind {
  PushButton,  // also the default push button (style BS_DEFPUSHBUTTON)
  CheckBox,
  RadioButton,
  GroupBox,
  Static,  // text; SS_LEFT / SS_CENTER / SS_RIGHT
  Icon,    // static picture (SS_ICON or SS_BITMAP)
  Edit,
  ListBox,
  Progress,
  Animation,
  DriveList,   // the machine's drives (CONTROL class "LorvaneDriveList")
  FolderList,  // folders of the current drive (CONTROL class "LorvaneFolderList")
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = -1;
  std::string text;  // GBK
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int line = 0;  // line of the template text, for messages
};

struct DialogTemplate {
  int x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  std::string caption;                    // GBK
  std::string fontName = "MS Shell Dlg";  // GBK face name
  int fontPoints = 8;
  int fontWeight = 0;
  bool fontItalic = false;
  std::vector<ControlTemplate> controls;
};

// Parses one template text; a fault's reason is "line N: what is wrong".
Result<DialogTemplate> ParseDialogTemplate(std::string_view text);

// Template `id` of resource type "DIALOG" compiled into the running program; the reason names
// the id when the resource is missing or does not parse.
Result<DialogTemplate> LoadDialogTemplate(std::uint32_t id);

}  // namespace lorvane::ui
