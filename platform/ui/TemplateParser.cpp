/*
 * Reads the text of one dialog template by recursive descent and fills a DialogTemplate: header
 * first, then options, then controls. The steps share one lexer and look one token ahead. Accept
 * and AcceptWord take a token only when it matches, so alternatives can be tried in turn, while
 * Expect turns a mismatch into a fault. The first fault travels up through the Result values and
 * ends the parse, so the caller gets a whole dialog or none.
 */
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
// Measured on the UTF-8 bytes, before the conversion to GBK.
constexpr std::size_t kMaxTextBytes = 8192;
// Holds for both signs: -32767 to 32767 pass, -32768 does not.
constexpr int kMaxCoordinate = 32767;

// A statement whose keyword alone settles the control's kind. hasText says whether a quoted text
// and a comma come before the id; EDITTEXT and LISTBOX start with the id.
struct ControlKeyword {
  std::string_view word;
  ControlKind kind;
  std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
  bool hasText;
};

// The words must be in capitals, because ParseControl compares them with the output of Upper.
// CONTROL and ICON have no row, since their operands are laid out differently.
constexpr std::array kKeywords{
    ControlKeyword{"LTEXT", ControlKind::Static, SS_LEFT | WS_GROUP, true},
    ControlKeyword{"CTEXT", ControlKind::Static, SS_CENTER | WS_GROUP, true},
    ControlKeyword{"RTEXT", ControlKind::Static, SS_RIGHT | WS_GROUP, true},
    ControlKeyword{"PUSHBUTTON", ControlKind::PushButton, BS_PUSHBUTTON | WS_TABSTOP, true},
    ControlKeyword{"DEFPUSHBUTTON", ControlKind::PushButton, BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    ControlKeyword{"AUTOCHECKBOX", ControlKind::CheckBox, BS_AUTOCHECKBOX | WS_TABSTOP, true},
    ControlKeyword{"AUTORADIOBUTTON", ControlKind::RadioButton, BS_AUTORADIOBUTTON | WS_TABSTOP,
                   true},
    ControlKeyword{"GROUPBOX", ControlKind::GroupBox, BS_GROUPBOX, true},
    ControlKeyword{"EDITTEXT", ControlKind::Edit, ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    ControlKeyword{"LISTBOX", ControlKind::ListBox, LBS_NOTIFY | WS_BORDER, false},
};

// ParseId compares these names exactly, case included, unlike the keywords.
struct NamedId {
  std::string_view name;
  int id;
};
constexpr std::array kIds{
    NamedId{"IDOK", IDOK},       NamedId{"IDCANCEL", IDCANCEL}, NamedId{"IDABORT", IDABORT},
    NamedId{"IDRETRY", IDRETRY}, NamedId{"IDIGNORE", IDIGNORE}, NamedId{"IDYES", IDYES},
    NamedId{"IDNO", IDNO},       NamedId{"IDHELP", IDHELP},     NamedId{"IDC_STATIC", IDC_STATIC},
};

// Used as a starting value rather than added at the end, so that NOT WS_VISIBLE in a template can
// still take the bit out.
constexpr std::uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;

// Touches ASCII letters only and ignores the locale, so the bytes of multi-byte UTF-8 characters
// pass through unchanged.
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
    // The button type is one number within the style, not a set of flags, so it is masked out and
    // compared whole. Other bits such as WS_TABSTOP have no influence, and a type without a case
    // ends as a fault in ParseGenericControl.
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        return ControlKind::PushButton;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
        return ControlKind::CheckBox;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return ControlKind::RadioButton;
      case BS_GROUPBOX:
        return ControlKind::GroupBox;
      default:
        return std::nullopt;
    }
  }
  if (name == "STATIC") {
    std::uint32_t type = style & SS_TYPEMASK;
    // A static that shows a picture counts as an icon; every other static type stays Static.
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

// Without a line it reports that of the next unread token, which suits callers that have only
// peeked. A caller that has already taken the offending token must pass that token's line, as the
// next one may stand further down.
tl::unexpected<Failure> TemplateParser::Fault(const std::string& message, int line) {
  return Failed("line " + std::to_string(line ? line : lexer_.Peek().line) + ": " + message);
}

// On a miss nothing is consumed, so the caller can go on to test another kind.
bool TemplateParser::Accept(Kind kind) {
  if (lexer_.Peek().kind != kind) return false;
  lexer_.Next();
  return true;
}

// Only the token is raised to capitals, so `word` must be given in capitals. A quoted string with
// the same letters does not match, because its kind is String.
bool TemplateParser::AcceptWord(std::string_view word) {
  const auto& t = lexer_.Peek();
  if (t.kind != Kind::Word || Upper(t.text) != word) return false;
  lexer_.Next();
  return true;
}

// A token that does not match stays unread, so Fault, called without a line, reports the line of
// that very token.
Result<> TemplateParser::Expect(Kind kind, const char* what) {
  const auto& t = lexer_.Peek();
  if (t.kind == kind) {
    lexer_.Next();
    return {};
  }
  if (t.kind == Kind::Bad) return Fault("bad input '" + t.text + "'");
  if (t.kind == Kind::End)
    return Fault(std::string("expected ") + what + ", found the end of the text");
  return Fault(std::string("expected ") + what + ", found '" + t.text + "'");
}

// Commas are read only between values. One after the last value is left to the caller, for whom it
// opens an optional part.
Result<> TemplateParser::ParseCoordinates(std::initializer_list<int*> values) {
  bool first = true;
  for (int* value : values) {
    if (!first) {
      if (auto r = Expect(Kind::Comma, "','"); !r) return r;
    }
    first = false;
    if (auto r = ParseCoordinate(*value); !r) return r;
  }
  return {};
}

// The lexer only moves forward, so one parser object serves one call. A failed step makes and_then
// skip the later ones.
Result<DialogTemplate> TemplateParser::Parse() {
  DialogTemplate dialog;
  auto parsed = ParseHeader(dialog).and_then([&] { return ParseOptions(dialog); }).and_then([&] {
    return ParseControls(dialog);
  });
  if (!parsed) return tl::unexpected(parsed.error());
  if (lexer_.Peek().kind != Kind::End) return Fault("text after END: '" + lexer_.Peek().text + "'");
  return dialog;
}

Result<> TemplateParser::ParseHeader(DialogTemplate& dialog) {
  // The name must be present, as a word or a number, but it is not stored.
  const auto& name = lexer_.Peek();
  if (name.kind != Kind::Word && name.kind != Kind::Number)
    return Fault("expected the dialog's name and DIALOGEX");
  lexer_.Next();
  if (!AcceptWord("DIALOGEX") && !AcceptWord("DIALOG")) return Fault("expected DIALOGEX or DIALOG");
  if (auto r = ParseCoordinates({&dialog.x, &dialog.y, &dialog.cx, &dialog.cy}); !r) return r;
  // The help id is read only to step over it; the dialog does not keep it.
  int helpId = 0;
  if (Accept(Kind::Comma)) {
    if (auto r = ParseCoordinate(helpId); !r) return r;
  }
  if (dialog.cx < 0 || dialog.cy < 0) return Fault("negative dialog size");
  return {};
}

// Weight, italic and charset are optional, but each needs the one before it. For example 9, "F",
// 700, 1, 134 gives 9 points, weight 700 and italic; the 134 is checked as a number and dropped.
Result<> TemplateParser::ParseFont(DialogTemplate& dialog) {
  int points = 0;
  if (auto r = ParseCoordinate(points); !r) return r;
  if (points <= 0 || points > 72) return Fault("font size out of range");
  dialog.fontPoints = points;
  if (auto r = Expect(Kind::Comma, "','").and_then([&] { return ParseText(dialog.fontName); }); !r)
    return r;
  if (dialog.fontName.empty()) return Fault("empty font name");
  if (!Accept(Kind::Comma)) return {};
  if (auto r = ParseCoordinate(dialog.fontWeight); !r) return r;
  if (Accept(Kind::Comma)) {
    int italic = 0;
    if (auto r = ParseCoordinate(italic); !r) return r;
    dialog.fontItalic = italic != 0;
  }
  int charset = 0;
  if (Accept(Kind::Comma)) return ParseCoordinate(charset);
  return {};
}

// Options may come in any order and may repeat, a later one replacing the value of an earlier one.
Result<> TemplateParser::ParseOptions(DialogTemplate& dialog) {
  bool styled = false;
  // Holds only while no STYLE is given: STYLE starts from 0 and replaces these bits instead of
  // adding to them.
  dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
  for (;;) {
    Result<> r;
    if (AcceptWord("STYLE")) {
      r = ParseStyle(0, dialog.style);
      styled = true;
    } else if (AcceptWord("EXSTYLE")) {
      r = ParseStyle(0, dialog.exStyle);
    } else if (AcceptWord("CAPTION")) {
      r = ParseText(dialog.caption);
      // CAPTION implies a title bar only without STYLE. If STYLE comes first this line is skipped,
      // and if it comes later it overwrites the bit, so the order of the two does not matter.
      if (!styled) dialog.style |= WS_CAPTION;
    } else if (AcceptWord("FONT")) {
      r = ParseFont(dialog);
    } else if (AcceptWord("LANGUAGE")) {
      // The language is checked for its form and not stored; both parts must be words.
      r = Expect(Kind::Word, "a language")
              .and_then([&] { return Expect(Kind::Comma, "','"); })
              .and_then([&] { return Expect(Kind::Word, "a sublanguage"); });
    } else {
      // The token that is no option is still unread, and ParseControls expects it to open the
      // list.
      return {};
    }
    if (!r) return r;
  }
}

Result<> TemplateParser::ParseControls(DialogTemplate& dialog) {
  if (!AcceptWord("BEGIN") && !Accept(Kind::Open)) return Fault("expected BEGIN");
  for (;;) {
    if (AcceptWord("END") || Accept(Kind::Close)) return {};
    // The token is consumed here, so the faults below pass its line explicitly.
    TemplateToken keyword = lexer_.Next();
    if (keyword.kind == Kind::End) return Fault("missing END", keyword.line);
    if (keyword.kind != Kind::Word)
      return Fault("expected a control, found '" + keyword.text + "'", keyword.line);
    // Tested before the statement is parsed: the 512th control is accepted, the 513th is a fault.
    if (dialog.controls.size() >= kMaxControls) return Fault("too many controls", keyword.line);
    ControlTemplate control;
    // Kept so that faults found after the whole statement is read, such as a negative size, point
    // to where it began.
    control.line = keyword.line;
    if (auto r = ParseControl(keyword, control); !r) return r;
    dialog.controls.push_back(std::move(control));
  }
}

// After an optional text, table keywords share one order: id, rectangle, styles. So PUSHBUTTON
// "Go", 5, 10, 20, 50, 14 gives id 5 at (10, 20), 50 wide and 14 high.
Result<> TemplateParser::ParseControl(const TemplateToken& keyword, ControlTemplate& control) {
  std::string word = Upper(keyword.text);
  if (word == "CONTROL") return ParseGenericControl(control);
  if (word == "ICON") return ParseIconControl(control);
  for (const auto& k : kKeywords) {
    if (k.word != word) continue;
    control.kind = k.kind;
    control.style = kChildVisible | k.style;
    if (k.hasText) {
      if (auto r = ParseText(control.text).and_then([&] { return Expect(Kind::Comma, "','"); }); !r)
        return r;
    }
    return ParseId(control.id)
        .and_then([&] { return Expect(Kind::Comma, "','"); })
        .and_then([&] { return ParseRect(control); })
        .and_then([&] { return ParseOptionalStyles(control); });
  }
  return Fault("unknown control '" + keyword.text + "'", keyword.line);
}

// The order is picture, id, x, y, then optionally the size, and only after the size the styles.
// With no size, cx and cy keep the values they had in ControlTemplate.
Result<> TemplateParser::ParseIconControl(ControlTemplate& control) {
  control.kind = ControlKind::Icon;
  auto r = ParseIconName(control.text)
               .and_then([&] { return Expect(Kind::Comma, "','"); })
               .and_then([&] { return ParseId(control.id); })
               .and_then([&] { return Expect(Kind::Comma, "','"); })
               .and_then([&] {
                 return ParseCoordinates({&control.x, &control.y});
               });
  if (!r) return r;
  control.style = kChildVisible | SS_ICON;
  if (!Accept(Kind::Comma)) return {};
  return ParseCoordinates({&control.cx, &control.cy}).and_then([&] {
    return ParseOptionalStyles(control);
  });
}

Result<> TemplateParser::ParseGenericControl(ControlTemplate& control) {
  // A leading number is the id of a picture and is stored in the text field as digits; anything
  // else must be a quoted text.
  auto r =
      (lexer_.Peek().kind == Kind::Number ? ParseIconName(control.text) : ParseText(control.text))
          .and_then([&] { return Expect(Kind::Comma, "','"); })
          .and_then([&] { return ParseId(control.id); })
          .and_then([&] { return Expect(Kind::Comma, "','"); });
  if (!r) return r;
  const auto& cls = lexer_.Peek();
  if (cls.kind != Kind::String) return Fault("expected a class name in quotes");
  std::string className = lexer_.Next().text;
  r = Expect(Kind::Comma, "','")
          .and_then([&] { return ParseStyle(kChildVisible, control.style); })
          .and_then([&] { return Expect(Kind::Comma, "','"); })
          .and_then([&] { return ParseRect(control); });
  if (!r) return r;
  if (Accept(Kind::Comma)) {
    r = ParseStyle(0, control.exStyle);
    if (!r) return r;
  }
  // This has to wait until the style is read, because the class BUTTON covers push buttons, check
  // boxes, radio buttons and group boxes.
  auto kind = KindOfClass(className, control.style);
  if (!kind) return Fault("unknown control class \"" + className + "\" or style", control.line);
  control.kind = *kind;
  return {};
}

Result<> TemplateParser::ParseRect(ControlTemplate& control) {
  if (auto r = ParseCoordinates({&control.x, &control.y, &control.cx, &control.cy}); !r) return r;
  if (control.cx < 0 || control.cy < 0) return Fault("negative control size", control.line);
  return {};
}

// The style continues from the bits the keyword set, so NOT WS_TABSTOP can remove a default, while
// the extended style starts from 0.
Result<> TemplateParser::ParseOptionalStyles(ControlTemplate& control) {
  if (!Accept(Kind::Comma)) return {};
  if (auto r = ParseStyle(control.style, control.style); !r) return r;
  if (Accept(Kind::Comma)) return ParseStyle(0, control.exStyle);
  return {};
}

// Operands apply from left to right. Starting from WS_CHILD | WS_VISIBLE, the text WS_BORDER | NOT
// WS_VISIBLE leaves WS_CHILD | WS_BORDER.
Result<> TemplateParser::ParseStyle(std::uint32_t initial, std::uint32_t& style) {
  std::uint32_t value = initial;
  do {
    // NOT covers just the operand after it, so it is looked for again in each round.
    bool remove = AcceptWord("NOT");
    TemplateToken t = lexer_.Next();
    std::uint32_t bits = 0;
    if (t.kind == Kind::Number) {
      bits = static_cast<std::uint32_t>(t.number);
    } else if (t.kind == Kind::Word) {
      auto known = StyleValue(t.text);
      if (!known) return Fault("unknown style '" + t.text + "'", t.line);
      bits = *known;
    } else {
      return Fault("expected a style, found '" + t.text + "'", t.line);
    }
    value = remove ? (value & ~bits) : (value | bits);
  } while (Accept(Kind::Bar));
  // Written only when the whole expression was valid. `initial` is a copy, so callers may pass the
  // same field for both arguments.
  style = value;
  return {};
}

Result<> TemplateParser::ParseCoordinate(int& value) {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) return Fault(t.text, t.line);
  if (t.kind != Kind::Number) {
    if (t.kind == Kind::End) return Fault("expected a number, found the end of the text", t.line);
    return Fault("expected a number, found '" + t.text + "'", t.line);
  }
  // Compared as a 64-bit number, so the cast below cannot cut anything off.
  if (t.number > kMaxCoordinate || t.number < -kMaxCoordinate)
    return Fault("number out of range: " + t.text, t.line);
  value = static_cast<int>(t.number);
  return {};
}

Result<> TemplateParser::ParseId(int& id) {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) return Fault(t.text, t.line);
  if (t.kind == Kind::Word) {
    for (const auto& n : kIds) {
      if (n.name != t.text) continue;
      id = n.id;
      return {};
    }
    return Fault("unknown id '" + t.text + "'", t.line);
  }
  if (t.kind != Kind::Number) return Fault("expected a control id, found '" + t.text + "'", t.line);
  // -1 is let through because it is the value of IDC_STATIC.
  if (t.number < -1 || t.number > 65535) return Fault("control id out of range: " + t.text, t.line);
  id = static_cast<int>(t.number);
  return {};
}

// Produces GBK from the lexer's UTF-8. A text with a character that GBK lacks is refused as a
// whole, and `text` then keeps its old value.
Result<> TemplateParser::ParseText(std::string& text) {
  TemplateToken t = lexer_.Next();
  if (t.kind == Kind::Bad) return Fault(t.text, t.line);
  if (t.kind != Kind::String)
    return Fault("expected a text in quotes, found '" + t.text + "'", t.line);
  if (t.text.size() > kMaxTextBytes) return Fault("text too long", t.line);
  auto gbk = text::TryUtf8ToGbk(t.text);
  if (!gbk) return Fault("text is not UTF-8 or has no GBK form", t.line);
  text = std::move(*gbk);
  return {};
}

// The first operand of ICON (and of a CONTROL naming a picture): an id or a quoted name.
Result<> TemplateParser::ParseIconName(std::string& name) {
  if (lexer_.Peek().kind == Kind::Number) {
    TemplateToken t = lexer_.Next();
    if (t.number < 0 || t.number > 65535) return Fault("icon id out of range: " + t.text, t.line);
    // Rebuilt from the value, so the name is plain decimal however the number was written.
    name = std::to_string(t.number);
    return {};
  }
  if (lexer_.Peek().kind == Kind::Word) {
    name = lexer_.Next().text;
    return {};
  }
  // End of text and bad input also come here, and ParseText reports them.
  return ParseText(name);
}

}  // namespace lorvane::ui
