// Dialog templates: what a good template gives, and a clear error for each kind of bad one.
#include <gtest/gtest.h>

#include "platform/text/Gbk.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinDefs.h"

namespace lorvane::ui {
namespace {

using text::Sys;

constexpr std::string_view kGood = R"(// uninstaller window
102 DIALOGEX 0, 0, 279, 173
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_APPWINDOW
CAPTION "vevove"
FONT 9, "宋体", 0, 0, 0x86
LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED
BEGIN
    DEFPUSHBUTTON   "卸载",IDOK,114,152,50,14
    PUSHBUTTON      "取消",IDCANCEL,201,152,50,14
    LTEXT           "正在准备卸载...",1001,88,37,184,21
    CTEXT           "say ""hi""\n",1005,1,2,3,4
    EDITTEXT        1000,32,13,160,19,ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | NOT WS_BORDER
    CONTROL         "",1004,"SysAnimate32",ACS_CENTER | ACS_TRANSPARENT | WS_TABSTOP,92,73,180,34
    CONTROL         "",1002,"msctls_progress32",WS_BORDER,86,113,186,17
    CONTROL         "x",1003,"Button",BS_AUTOCHECKBOX | WS_TABSTOP,0,0,10,10
    CONTROL         "",1006,"Static",SS_ICON,0,0,10,10
    ICON            128,1031,7,14,20,20
    AUTORADIOBUTTON "甲",1010,1,1,1,1,WS_GROUP
    LISTBOX         1224,0,0,50,50,LBS_NOINTEGRALHEIGHT | WS_VSCROLL
    GROUPBOX        "组",IDC_STATIC,0,0,9,9
END
)";

TEST(DialogTemplateTest, GoodTemplateGivesEveryField) {
  Result<DialogTemplate> r = ParseDialogTemplate(kGood);
  // The checks below read through the result, which is only allowed when it holds a template, so a
  // failure has to stop the test here.
  ASSERT_TRUE(r) << r.error().reason;
  const DialogTemplate& d = *r;
  EXPECT_EQ(d.cx, 279);
  EXPECT_EQ(d.cy, 173);
  EXPECT_EQ(d.caption, "vevove");
  // Text is compared through Sys because the parser converts it from the script's UTF-8; a plain
  // ASCII caption is the same either way.
  EXPECT_EQ(d.fontName, Sys("宋体"));
  EXPECT_EQ(d.fontPoints, 9);
  EXPECT_EQ(d.style, DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(d.exStyle, WS_EX_APPWINDOW);
  // The count guards the indexing that follows, up to control 12.
  ASSERT_EQ(d.controls.size(), 13u);

  const auto& ok = d.controls[0];
  EXPECT_EQ(ok.kind, ControlKind::PushButton);
  EXPECT_EQ(ok.id, IDOK);
  EXPECT_EQ(ok.text, Sys("卸载"));
  // The low bits of a button's style hold one type number rather than separate flags, so they are
  // masked out and compared as a whole.
  EXPECT_EQ(ok.style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_EQ((ok.x), 114);
  EXPECT_EQ((ok.cy), 14);
  EXPECT_EQ(ok.line, 9);
  // The script does not mention WS_VISIBLE; the parser adds it.
  EXPECT_TRUE(ok.style & WS_VISIBLE);

  EXPECT_EQ(d.controls[1].id, IDCANCEL);
  EXPECT_EQ(d.controls[2].kind, ControlKind::Static);
  // Inside a string two quotes stand for one, and \n becomes a real line break.
  EXPECT_EQ(d.controls[3].text, "say \"hi\"\n");
  EXPECT_EQ(d.controls[3].style & SS_TYPEMASK, SS_CENTER);

  const auto& edit = d.controls[4];
  EXPECT_EQ(edit.kind, ControlKind::Edit);
  EXPECT_TRUE(edit.style & ES_MULTILINE);
  EXPECT_FALSE(edit.style & WS_BORDER) << "NOT removes a default bit";
  // NOT takes away only the bit it names, so the edit's other default, the tab stop, stays.
  EXPECT_TRUE(edit.style & WS_TABSTOP);

  // A CONTROL statement gets its kind from the class name. For Button and Static the style decides
  // too: BS_AUTOCHECKBOX makes a check box and SS_ICON an icon.
  EXPECT_EQ(d.controls[5].kind, ControlKind::Animation);
  EXPECT_EQ(d.controls[6].kind, ControlKind::Progress);
  EXPECT_EQ(d.controls[7].kind, ControlKind::CheckBox);
  EXPECT_EQ(d.controls[8].kind, ControlKind::Icon);
  EXPECT_EQ(d.controls[9].kind, ControlKind::Icon);
  // The number of the icon resource is kept as text, in the field that holds a caption for other
  // controls.
  EXPECT_EQ(d.controls[9].text, "128");
  EXPECT_EQ(d.controls[10].kind, ControlKind::RadioButton);
  EXPECT_TRUE(d.controls[10].style & WS_GROUP);
  EXPECT_TRUE(d.controls[10].style & WS_TABSTOP) << "a radio button is a tab stop by default";
  EXPECT_EQ(d.controls[11].kind, ControlKind::ListBox);
  EXPECT_EQ(d.controls[12].kind, ControlKind::GroupBox);
  EXPECT_EQ(d.controls[12].id, IDC_STATIC);
}

TEST(DialogTemplateTest, CaptionWithoutStyleAddsCaptionBitAndBracesWork) {
  Result<DialogTemplate> r =
      ParseDialogTemplate("1 DIALOG 1, 2, 3, 4 CAPTION \"x\" { ICON \"\", 5, 1, 1 }");
  ASSERT_TRUE(r) << r.error().reason;
  // Without a STYLE line the dialog starts from popup, border and system menu, and the caption
  // text adds WS_CAPTION. The good template above names its style and gets exactly those bits.
  EXPECT_EQ(r->style, WS_POPUP | WS_BORDER | WS_SYSMENU | WS_CAPTION);
  EXPECT_EQ(r->x, 1);
  ASSERT_EQ(r->controls.size(), 1u);
  EXPECT_EQ(r->controls[0].id, 5);
}

struct BadCase {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  const char* text;
  // Compared in full, line number included, so any change to the parser's wording has to be made
  // here as well.
  const char* error;
};

class BadTemplateTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadTemplateTest, GivesItsLineAndReason) {
  Result<DialogTemplate> r = ParseDialogTemplate(GetParam().text);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().reason, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadCase{"Empty", "", "line 1: expected the dialog's name and DIALOGEX"},
        BadCase{"NoKeyword", "1 WINDOW 0,0,1,1", "line 1: expected DIALOGEX or DIALOG"},
        BadCase{"ShortHeader", "1 DIALOGEX 0, 0, 10\nBEGIN END",
                "line 2: expected ',', found 'BEGIN'"},
        BadCase{"UnknownStyle", "1 DIALOGEX 0,0,1,1\nSTYLE WS_POPUP | WS_NOSUCH\nBEGIN\nEND",
                "line 2: unknown style 'WS_NOSUCH'"},
        BadCase{"NoBegin", "1 DIALOGEX 0,0,1,1\nCAPTION \"a\"\nLTEXT", "line 3: expected BEGIN"},
        BadCase{"MissingEnd", "1 DIALOGEX 0,0,1,1\nBEGIN\n  LTEXT \"a\", 1, 0, 0, 1, 1\n",
                "line 4: missing END"},
        BadCase{"UnknownControl", "1 DIALOGEX 0,0,1,1\nBEGIN\n  SLIDER \"a\", 1, 0, 0, 1, 1\nEND",
                "line 3: unknown control 'SLIDER'"},
        BadCase{"UnterminatedString",
                "1 DIALOGEX 0,0,1,1\nBEGIN\n  LTEXT \"abc, 1, 0, 0, 1, 1\nEND",
                "line 3: unterminated string"},
        BadCase{"HugeNumber", "1 DIALOGEX 0,0,99999999999,1\nBEGIN END",
                "line 1: number out of range: 99999999999"},
        BadCase{"CoordinateRange", "1 DIALOGEX 0,0,40000,1\nBEGIN END",
                "line 1: number out of range: 40000"},
        BadCase{"NegativeSize", "1 DIALOGEX 0,0,1,1\nBEGIN\nLTEXT \"\", 1, 0, 0, -5, 1\nEND",
                "line 3: negative control size"},
        BadCase{"UnknownClass",
                "1 DIALOGEX 0,0,1,1\nBEGIN\nCONTROL \"\", 1, \"Slider32\", 0, 0, 0, 1, 1\nEND",
                "line 3: unknown control class \"Slider32\" or style"},
        BadCase{"IdRange", "1 DIALOGEX 0,0,1,1\nBEGIN\nEDITTEXT 70000, 0, 0, 1, 1\nEND",
                "line 3: control id out of range: 70000"},
        BadCase{"UnknownId", "1 DIALOGEX 0,0,1,1\nBEGIN\nEDITTEXT IDC_EDIT, 0, 0, 1, 1\nEND",
                "line 3: unknown id 'IDC_EDIT'"},
        BadCase{"TextAfterEnd", "1 DIALOGEX 0,0,1,1\nBEGIN\nEND\nLTEXT",
                "line 4: text after END: 'LTEXT'"},
        BadCase{"StrayCharacter", "1 DIALOGEX 0,0,1,1\nBEGIN\n@\nEND",
                "line 3: expected a control, found '@'"},
        BadCase{"FontSize", "1 DIALOGEX 0,0,1,1\nFONT 0, \"x\"\nBEGIN END",
                "line 2: font size out of range"},
        BadCase{"TextNotUtf8", "1 DIALOGEX 0,0,1,1\nCAPTION \"\xff\xfe\"\nBEGIN END",
                "line 2: text is not UTF-8 or has no GBK form"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogTemplateTest, MissingResourceNamesTheId) {
  // No text is found for this id, so the reason names the id and has no line number.
  Result<DialogTemplate> r = LoadDialogTemplate(4321);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().reason, "dialog template 4321 is missing");
}

}  // namespace
}  // namespace lorvane::ui
