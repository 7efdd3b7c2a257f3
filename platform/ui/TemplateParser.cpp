#include "platform/ui/TemplateParser.h"

#include <array>

#include "platform/text/Gbk.h"
#include "platform/ui/Styles.h"
#include "platform/ui/WinDefs.h"

namespace lorvane::ui {

namespace {

using Kind = TemplateToken::Kind;

// Caps on what one template may hold.
constexpr std::size_t kMaxControls = 512;
constexpr std::size_t kMaxTextBytes = 8192;
constexpr int kMaxCoordinate = 32767;

struct ControlKeyword {
  std::string_view word;
  ControlKind kind;
  std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
  bool hasText;
};

constexpr std::array kKeywords{
    ControlKeyword{"LTEXT", ControlKind::Static, SS_LEFT | WS_GROUP, true},
    ControlKeyword{"CTEXT", ControlKind::Static, SS_CENTER | WS_GROUP, true},
    ControlKeyword{"RTEXT", ControlKind::Static, SS_RIGHT | WS_GROUP, true},
    ControlKeyword{"PUSHBUTTON", ControlKind::PushButton, BS_PUSHBUTTON | WS_TABSTOP, true},
    ControlKeyword{"DEFPUSHBUTTON", ControlKind::PushButton, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    ControlKeyword{"AUTOCHECKBOX", ControlKind::CheckBox, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    ControlKeyword{"AUTORADIOBUTTON", ControlKind::RadioButton, BS_AUTORADIOBUTTON | WS_TABSTOP, true},
    ControlKeyword{"GROUPBOX", ControlKind::GroupBox, BS_GROUPBOX, true},
    ControlKeyword{"EDITTEXT", ControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    ControlKeyword{"LISTBOX", ControlKind::ListBox, LBS_NOTIFY | WS_BORDER, false},
};

struct NamedId {
  std::string_view name;
  int id;
};
constexpr std::array kIds{
    NamedId{"IDOK", IDOK},         NamedId{"IDCANCEL", IDCANCEL}, NamedId{"IDABORT", IDABORT},
    NamedId{"IDRETRY", IDRETRY},   NamedId{"IDIGNORE", IDIGNORE}, NamedId{"IDYES", IDYES},
    NamedId{"IDNO", IDNO},         NamedId{"IDHELP", IDHELP},     NamedId{"IDC_STATIC", IDC_STATIC},
};

constexpr std::uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Kind of a CONTROL statement from its class name and style.
std::optional<ControlKind> KindOfClass(std::string_view className, std::uint32_t style) {
  std::string name = Upper(className);
  if (name == "BUTTON") {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON: return ControlKind::PushButton;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: return ControlKind::CheckBox;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return ControlKind::RadioButton;
      case BS_GROUPBOX: return ControlKind::GroupBox;
      default: return std::nullopt;
    }
  }
  if (name == "STATIC") {
    std::uint32_t type = style & SS_TYPEMASK;
    return (type == SS_ICON || type == SS_BITMAP) ? ControlKind::Icon : ControlKind::Static;
  }
  if (name == "EDIT") return ControlKind::Edit;
  if (name == "LISTBOX") return ControlKind::ListBox;
  if (name == "MSCTLS_PROGRESS32") return ControlKind::Progress;
  if (name == "SYSANIMATE32") return ControlKind::Animation;
  if (name == "LORVANEDRIVELIST") return ControlKind::DriveList;
  if (name == "LORVANEFOLDERLIST") return ControlKind::FolderList;
  return std::nullopt;
}

}  // namespace

void TemplateParser::Error(const std::string& message, int line) {
  throw TemplateError{line ? line : lexer_.Peek().line, message};
}

bool TemplateParser::Accept(Kind kind) {
  if (lexer_.Peek().kind != kind) return false;
  lexer_.Next();
  return true;
}

bool TemplateParser::AcceptWord(std::string_view word) {
  const auto& t = lexer_.Peek();
  if (t.kind != Kind::Word || Upper(t.text) != word) return false;
  lexer_.Next();
  return true;
}

void TemplateParser::Expect(Kind kind, const char* what) {
  const auto& t = lexer_.Peek();
  if (t.kind == kind) {
    lexer_.Next();
    return;
  }
  if (t.kind == Kind::Bad) Error("bad input '" + t.text + "'");
  if (t.kind == Kind::End) Error(std::string("expected ") + what + ", found the end of the text");
  Error(std::string("expected ") + what + ", found '" + t.text + "'");
}

DialogTemplate TemplateParser::Parse() {
  DialogTemplate dialog;
  ParseHeader(dialog);
  ParseOptions(dialog);
  ParseControls(dialog);
  if (lexer_.Peek().kind != Kind::End) Error("text after END: '" + lexer_.Peek().text + "'");
  return dialog;
}

void TemplateParser::ParseHeader(DialogTemplate& dialog) {
  const auto& name = lexer_.Peek();
  if (name.kind != Kind::Word && name.kind != Kind::Number)
    Error("expected the dialog's name and DIALOGEX");
  lexer_.Next();
  if (!AcceptWord("DIALOGEX") && !AcceptWord("DIALOG")) Error("expected DIALOGEX or DIALOG");
  dialog.x = ParseCoordinate();
  Expect(Kind::Comma, "','");
  dialog.y = ParseCoordinate();
  Expect(Kind::Comma, "','");
  dialog.cx = ParseCoordinate();
  Expect(Kind::Comma, "','");
  dialog.cy = ParseCoordinate();
  if (Accept(Kind::Comma)) ParseCoordinate();  // help id
  if (dialog.cx < 0 || dialog.cy < 0) Error("negative dialog size");
}

void TemplateParser::ParseOptions(DialogTemplate& dialog) {
  bool styled = false;
  dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
  for (;;) {
    if (AcceptWord("STYLE")) {
      dialog.style = ParseStyle(0);
      styled = true;
    } else if (AcceptWord("EXSTYLE")) {
      dialog.exStyle = ParseStyle(0);
    } else if (AcceptWord("CAPTION")) {
      dialog.caption = ParseText();
      if (!styled) dialog.style |= WS_CAPTION;
    } else if (AcceptWord("FONT")) {
      int points = ParseCoordinate();
      if (points <= 0 || points > 72) Error("font size out of range");
      dialog.fontPoints = points;
      Expect(Kind::Comma, "','");
      dialog.fontName = ParseText();
      if (dialog.fontName.empty()) Error("empty font name");
      if (Accept(Kind::Comma)) {
        dialog.fontWeight = ParseCoordinate();
        if (Accept(Kind::Comma)) dialog.fontItalic = ParseCoordinate() != 0;
        if (Accept(Kind::Comma)) ParseCoordinate();  // character set
      }
    } else if (AcceptWord("LANGUAGE")) {
      Expect(Kind::Word, "a language");
      Expect(Kind::Comma, "','");
      Expect(Kind::Word, "a sublanguage");
    } else {
      return;
    }
  }
}

void TemplateParser::ParseControls(DialogTemplate& dialog) {
  if (!AcceptWord("BEGIN") && !Accept(Kind::Open)) Error("expected BEGIN");
  for (;;) {
    if (AcceptWord("END") || Accept(Kind::Close)) return;
    TemplateToken keyword = lexer_.Next();
    if (keyword.kind == Kind::End) Error("missing END", keyword.line);
    if (keyword.kind != Kind::Word) Error("expected a control, found '" + keyword.text + "'", keyword.line);
    if (dialog.controls.size() >= kMaxControls) Error("too many controls", keyword.line);
    dialog.controls.push_back(ParseControl(keyword));
  }
}

ControlTemplate TemplateParser::ParseControl(const TemplateToken& keyword) {
  std::string word = Upper(keyword.text);
  if (word == "CONTROL") return ParseGenericControl(keyword.line);
  ControlTemplate control;
  control.line = keyword.line;
  if (word == "ICON") {
    control.kind = ControlKind::Icon;
    control.text = ParseIconName();
    Expect(Kind::Comma, "','");
    control.id = ParseId();
    Expect(Kind::Comma, "','");
    control.x = ParseCoordinate();
    Expect(Kind::Comma, "','");
    control.y = ParseCoordinate();
    control.style = kChildVisible | SS_ICON;
    if (Accept(Kind::Comma)) {
      control.cx = ParseCoordinate();
      Expect(Kind::Comma, "','");
      control.cy = ParseCoordinate();
      ParseOptionalStyles(control);
    }
    return control;
  }
  for (const auto& k : kKeywords) {
    if (k.word != word) continue;
    control.kind = k.kind;
    control.style = kChildVisible | k.style;
    if (k.hasText) {
      control.text = ParseText();
      Expect(Kind::Comma, "','");
    }
    control.id = ParseId();
    Expect(Kind::Comma, "','");
    ParseRect(control);
    ParseOptionalStyles(control);
    return control;
  }
  Error("unknown control '" + keyword.text + "'", keyword.line);
}

ControlTemplate TemplateParser::ParseGenericControl(int line) {
  ControlTemplate control;
  control.line = line;
  control.text = lexer_.Peek().kind == Kind::Number ? ParseIconName() : ParseText();
  Expect(Kind::Comma, "','");
  control.id = ParseId();
  Expect(Kind::Comma, "','");
  const auto& cls = lexer_.Peek();
  if (cls.kind != Kind::String) Error("expected a class name in quotes");
  std::string className = lexer_.Next().text;
  Expect(Kind::Comma, "','");
  control.style = ParseStyle(kChildVisible);
  Expect(Kind::Comma, "','");
  ParseRect(control);
  if (Accept(Kind::Comma)) control.exStyle = ParseStyle(0);
  auto kind = KindOfClass(className, control.style);
  if (!kind) Error("unknown control class \"" + className + "\" or style", line);
  control.kind = *kind;
  return control;
}

void TemplateParser::ParseRect(ControlTemplate& control) {
  control.x = ParseCoordinate();
  Expect(Kind::Comma, "','");
  control.y = ParseCoordinate();
  Expect(Kind::Comma, "','");
  control.cx = ParseCoordinate();
  Expect(Kind::Comma, "','");
  control.cy = ParseCoordinate();
  if (control.cx < 0 || control.cy < 0) Error("negative control size", control.line);
}

void TemplateParser::ParseOptionalStyles(ControlTemplate& control) {
  if (!Accept(Kind::Comma)) return;
  control.style = ParseStyle(control.style);
  if (Accept(Kind::Comma)) control.exStyle = ParseStyle(0);
}

std::uint32_t TemplateParser::ParseStyle(std::uint32_t initial) {
  std::uint32_t value = initial;
  do {
    bool remove = AcceptWord("NOT");
    TemplateToken t = lexer_.Next();
    std::uint32_t bits = 0;
    if (t.kind == Kind::Number) {
      bits = static_cast<std::uint32_t>(t.number);
    } else if (t.kind == Kind::Word) {
      auto known = StyleValue(t.text);
      if (!known) Error("unknown style '" + t.text + "'", t.line);
      bits = *known;
    } else {
      Error("expected a style, found '" + t.text + "'", t.line);
    }
    value = remove ? (value & ~bits) : (value | bits);
  } while (Accept(Kind::Bar));
  return value;
}

int TemplateParser::ParseCoordinate() {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) Error(t.text, t.line);
  if (t.kind != Kind::Number) {
    if (t.kind == Kind::End) Error("expected a number, found the end of the text", t.line);
    Error("expected a number, found '" + t.text + "'", t.line);
  }
  if (t.number > kMaxCoordinate || t.number < -kMaxCoordinate) Error("number out of range: " + t.text, t.line);
  return static_cast<int>(t.number);
}

int TemplateParser::ParseId() {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) Error(t.text, t.line);
  if (t.kind == Kind::Word) {
    for (const auto& n : kIds)
      if (n.name == t.text) return n.id;
    Error("unknown id '" + t.text + "'", t.line);
  }
  if (t.kind != Kind::Number) Error("expected a control id, found '" + t.text + "'", t.line);
  if (t.number < -1 || t.number > 65535) Error("control id out of range: " + t.text, t.line);
  return static_cast<int>(t.number);
}

std::string TemplateParser::ParseText() {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) Error(t.text, t.line);
  if (t.kind != Kind::String) Error("expected a text in quotes, found '" + t.text + "'", t.line);
  if (t.text.size() > kMaxTextBytes) Error("text too long", t.line);
  auto gbk = text::TryUtf8ToGbk(t.text);
  if (!gbk) Error("text is not UTF-8 or has no GBK form", t.line);
  return *gbk;
}

// The first operand of ICON (and of a CONTROL naming a picture): an id or a quoted name.
std::string TemplateParser::ParseIconName() {
  if (lexer_.Peek().kind == Kind::Number) {
    TemplateToken t = lexer_.Next();
    if (t.number < 0 || t.number > 65535) Error("icon id out of range: " + t.text, t.line);
    return std::to_string(t.number);
  }
  if (lexer_.Peek().kind == Kind::Word) return lexer_.Next().text;
  return ParseText();
}

}  // namespace lorvane::ui
