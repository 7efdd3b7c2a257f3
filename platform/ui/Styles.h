/*
 * Constants that are combined with | into one 32-bit style word, plus the lookup that turns a
 * style name into its value. The upper 16 bits hold window styles, while the lower 16 are reused
 * by dialogs and by each control class, so a low bit can be read only once the kind of window is
 * known. Extended styles form a separate word.
 */
#pragma once
// Window, dialog and control style bits with their Windows values, as dialog templates name
// them. Only the bits listed here are understood; the template parser refuses other names.
#include <cstdint>
#include <optional>
#include <string_view>

namespace lorvane::ui {

// Window styles.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
// With neither this bit nor WS_POPUP set a window is overlapped; WS_OVERLAPPED is 0 and cannot be
// tested with &.
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x08000000;
inline constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
// Equals WS_BORDER | WS_DLGFRAME, so a test must compare the masked value with WS_CAPTION: a
// window with only WS_BORDER also gives a nonzero result.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_GROUP = 0x00020000;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// The same bits as WS_GROUP and WS_TABSTOP above: on a control they mean grouping and Tab order,
// on a framed window the minimize and maximize boxes.
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;

// Extended window styles.
inline constexpr std::uint32_t WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;
// Has the value of WS_GROUP, so ordinary and extended styles must never be mixed in one word.
inline constexpr std::uint32_t WS_EX_STATICEDGE = 0x00020000;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000;

// Dialog styles.
inline constexpr std::uint32_t DS_ABSALIGN = 0x01;
inline constexpr std::uint32_t DS_SYSMODAL = 0x02;
inline constexpr std::uint32_t DS_SETFONT = 0x40;
// On an edit control this bit is ES_AUTOHSCROLL and on a static one SS_NOPREFIX.
inline constexpr std::uint32_t DS_MODALFRAME = 0x80;
inline constexpr std::uint32_t DS_NOIDLEMSG = 0x100;
inline constexpr std::uint32_t DS_SETFOREGROUND = 0x200;
inline constexpr std::uint32_t DS_3DLOOK = 0x0004;
inline constexpr std::uint32_t DS_FIXEDSYS = 0x0008;
inline constexpr std::uint32_t DS_CENTER = 0x0800;

// Control styles (the low 16 bits mean different things for each class).
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr std::uint32_t BS_CHECKBOX = 0x2;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
inline constexpr std::uint32_t BS_RADIOBUTTON = 0x4;
inline constexpr std::uint32_t BS_AUTORADIOBUTTON = 0x9;
inline constexpr std::uint32_t BS_GROUPBOX = 0x7;
// The button kinds are numbers in the low four bits, not flags. Mask first and then compare:
// 0x50010003 & 0xF is 3, BS_AUTOCHECKBOX, whereas testing the BS_CHECKBOX bit would also match
// BS_GROUPBOX (7).
inline constexpr std::uint32_t BS_TYPEMASK = 0xF;
inline constexpr std::uint32_t BS_LEFTTEXT = 0x20;
inline constexpr std::uint32_t BS_LEFT = 0x100;
inline constexpr std::uint32_t BS_RIGHT = 0x200;
// Both alignment bits together, so centring has to be checked before left or right.
inline constexpr std::uint32_t BS_CENTER = 0x300;
inline constexpr std::uint32_t BS_MULTILINE = 0x2000;
inline constexpr std::uint32_t BS_FLAT = 0x8000;

// Left alignment is the absence of ES_CENTER and ES_RIGHT.
inline constexpr std::uint32_t ES_LEFT = 0x0;
inline constexpr std::uint32_t ES_CENTER = 0x1;
inline constexpr std::uint32_t ES_RIGHT = 0x2;
inline constexpr std::uint32_t ES_MULTILINE = 0x4;
inline constexpr std::uint32_t ES_PASSWORD = 0x20;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x40;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x80;
inline constexpr std::uint32_t ES_NOHIDESEL = 0x100;
inline constexpr std::uint32_t ES_READONLY = 0x800;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000;
inline constexpr std::uint32_t ES_NUMBER = 0x2000;

inline constexpr std::uint32_t SS_LEFT = 0x0;
inline constexpr std::uint32_t SS_CENTER = 0x1;
inline constexpr std::uint32_t SS_RIGHT = 0x2;
inline constexpr std::uint32_t SS_ICON = 0x3;
inline constexpr std::uint32_t SS_BLACKRECT = 0x4;
inline constexpr std::uint32_t SS_BITMAP = 0xE;
inline constexpr std::uint32_t SS_ETCHEDHORZ = 0x10;
// As with buttons, the kind is a number, here in five bits: 0x20E & 0x1F is 0xE, a SS_BITMAP, and
// the remaining 0x200 is SS_CENTERIMAGE.
inline constexpr std::uint32_t SS_TYPEMASK = 0x1F;
inline constexpr std::uint32_t SS_NOPREFIX = 0x80;
inline constexpr std::uint32_t SS_NOTIFY = 0x100;
inline constexpr std::uint32_t SS_CENTERIMAGE = 0x200;
inline constexpr std::uint32_t SS_REALSIZEIMAGE = 0x800;
inline constexpr std::uint32_t SS_SUNKEN = 0x1000;

// The list box, animation and progress bar values below are single bits that can be combined
// freely within their own class.
inline constexpr std::uint32_t LBS_NOTIFY = 0x1;
inline constexpr std::uint32_t LBS_SORT = 0x2;
inline constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x100;
inline constexpr std::uint32_t LBS_DISABLENOSCROLL = 0x1000;

inline constexpr std::uint32_t ACS_CENTER = 0x1;
inline constexpr std::uint32_t ACS_TRANSPARENT = 0x2;
inline constexpr std::uint32_t ACS_AUTOPLAY = 0x4;

inline constexpr std::uint32_t PBS_SMOOTH = 0x1;

// The value of a style name of a template ("WS_CAPTION", "ES_READONLY", ...), or nothing.
std::optional<std::uint32_t> StyleValue(std::string_view name);

}  // namespace lorvane::ui
