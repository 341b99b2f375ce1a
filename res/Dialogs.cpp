// SPDX-License-Identifier: MIT
// Dialog templates: positions and sizes in dialog units of the dialog's font.
#include "KolvarResources.h"
#include "resource.h"

namespace {
// Lays out the program's five dialogs as constant tables. A control row gives id, kind, text,
// position, size and styles, and a dialog row ties a list of controls to an id, title, size and
// font. Row order matters: a label stands before the field it names, and the accessibility tests
// expect the field to be called by that text. Dialog units follow the font, so another face here
// would rescale all five layouts.
constexpr const char* kFace = "ＭＳ Ｐゴシック";

// The icon rows refer to their pictures by id written as text: "128" is IDI_KOLVAR and "131" is
// IDI_ABOUT2, so a change to those ids must be repeated here.
const ControlTemplate aboutControls[] = {
    {IDC_STATIC, ControlKind::Icon, "128", 11, 10, 20, 20, 0},
    {IDC_STATIC, ControlKind::Static, "ポルメナ Version 2.0", 36, 14, 64, 8, SS_RIGHT | SS_NOPREFIX},
    {IDC_STATIC, ControlKind::Icon, "131", 11, 34, 20, 20, 0},
    {IDOK, ControlKind::DefButton, "OK", 106, 7, 50, 14, WS_TABSTOP | WS_GROUP},
};

// OK starts with WS_DISABLED and cannot be pressed until code enables it.
const ControlTemplate editControls[] = {
    {IDC_STATIC, ControlKind::Static, "ｱｸｾｽﾎﾟｲﾝﾄ(&P):", 7, 7, 45, 8, WS_GROUP},
    {IDC_ENTRY_NAME, ControlKind::Edit, "", 7, 18, 84, 14, WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "電話番号(&T):", 7, 38, 38, 8, WS_GROUP},
    {IDC_ENTRY_TEL, ControlKind::Edit, "", 7, 49, 84, 14, WS_TABSTOP},
    {IDOK, ControlKind::DefButton, "OK", 102, 7, 50, 14, WS_TABSTOP | WS_DISABLED},
    {IDCANCEL, ControlKind::Button, "ｷｬﾝｾﾙ", 102, 24, 50, 14, WS_TABSTOP},
};

const ControlTemplate selectControls[] = {
    {IDC_STATIC, ControlKind::Static, "電話帳(&T):", 7, 7, 31, 8, 0},
    {IDC_BOOK_LIST, ControlKind::ListBox, "", 7, 17, 117, 91, LBS_NOTIFY | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP},
    {IDC_STATIC, ControlKind::Static, "現在のﾃﾞｨﾚｸﾄﾘ:", 7, 117, 46, 8, 0},
    {IDC_BOOK_DIRECTORY, ControlKind::Static, "", 7, 127, 117, 11, SS_SUNKEN},
    {IDOK, ControlKind::DefButton, "OK", 130, 7, 56, 14, WS_TABSTOP | WS_DISABLED},
    {IDCANCEL, ControlKind::Button, "ｷｬﾝｾﾙ", 130, 24, 56, 14, WS_TABSTOP},
    {IDC_CHANGE_DIRECTORY, ControlKind::Button, "ﾃﾞｨﾚｸﾄﾘ設定(&D)...", 130, 125, 56, 14, WS_TABSTOP},
};

// One label names both the path field and the list. Unlike in the edit, select and find dialogs,
// OK is enabled from the start.
const ControlTemplate directoryControls[] = {
    {IDC_STATIC, ControlKind::Static, "ﾃﾞｨﾚｸﾄﾘ(&D):", 7, 7, 34, 8, 0},
    {IDC_DIRECTORY_PATH, ControlKind::Static, "", 7, 20, 115, 10, SS_SUNKEN | SS_LEFTNOWORDWRAP},
    {IDC_DIRECTORY_LIST, ControlKind::ListBox, "", 7, 36, 115, 72, WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY},
    {IDOK, ControlKind::DefButton, "OK", 130, 7, 50, 14, WS_TABSTOP},
    {IDCANCEL, ControlKind::Button, "ｷｬﾝｾﾙ", 130, 24, 50, 14, WS_TABSTOP},
};

// The group box covers x 123 to 211 (123 + 88) and so encloses both radio buttons, at 127 to 166
// and 170 to 209. Down comes first in the row order although it stands to the right.
const ControlTemplate findControls[] = {
    {IDC_STATIC, ControlKind::Static, "検索する文字列(&N):", 7, 9, 58, 8, WS_GROUP},
    {IDC_FIND_TEXT, ControlKind::Edit, "", 72, 7, 139, 13, WS_TABSTOP},
    {IDC_STATIC, ControlKind::GroupBox, "検索する方向", 123, 33, 88, 27, 0},
    {IDC_FIND_DOWN, ControlKind::RadioButton, "下へ(&D)", 170, 44, 39, 10, 0},
    {IDC_FIND_UP, ControlKind::RadioButton, "上へ(&U)", 127, 44, 39, 10, 0},
    {IDOK, ControlKind::DefButton, "次を検索(&F)", 218, 7, 50, 14, WS_TABSTOP | WS_DISABLED},
    {IDCANCEL, ControlKind::Button, "ｷｬﾝｾﾙ", 218, 24, 50, 14, WS_TABSTOP},
    {IDC_FIND_IGNOREBLANK, ControlKind::CheckBox, "空白を無視する(&S)", 39, 44, 70, 10, WS_TABSTOP},
};

// A dialog's size has to enclose its controls: the edit dialog's buttons end at 102 + 50 = 152,
// which leaves 7 units of its width of 159.
const DialogTemplate dialogs[] = {
    {IDD_ABOUTBOX, "ﾊﾞｰｼﾞｮﾝ情報", 163, 61, kFace, 9, aboutControls},
    {IDD_EDIT_ENTRY, "ｱｸｾｽﾎﾟｲﾝﾄ,電話番号の編集", 159, 69, kFace, 9, editControls},
    {IDD_SELECT_BOOK, "電話帳の選択", 191, 147, kFace, 9, selectControls},
    {IDD_DIRECTORY, "ﾃﾞｨﾚｸﾄﾘの指定", 187, 115, kFace, 9, directoryControls},
    {IDD_FIND, "ｱｸｾｽﾎﾟｲﾝﾄの検索", 275, 67, kFace, 9, findControls},
};
} // namespace

// The extern declaration in KolvarResources.h gives this const external linkage; without that
// include it would be private to this file.
const std::span<const DialogTemplate> g_dialogTable(dialogs);
