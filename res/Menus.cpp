// SPDX-License-Identifier: MIT
// The main frame's menu, accelerator table and toolbar.
#include "KolvarResources.h"
#include "resource.h"

namespace {
// Defines the main frame's menus, shortcut keys, toolbar and icons, and hands all the program's
// resources to the framework. Menu rows, accelerators and toolbar buttons meet only in the command
// id, so one command can appear in each of them. The text after a tab in a menu row only shows a
// key; the accelerator row is what binds it, and the two must be changed together. A row with a
// null text is a separator.
const MenuItemResource fileItems[] = {
    {"新規作成(&N)\tCtrl+N", ID_FILE_NEW},
    {"開く(&O)...\tCtrl+O", ID_FILE_OPEN},
    {"上書き保存(&S)\tCtrl+S", ID_FILE_SAVE},
    {"名前を付けて保存(&A)...", ID_FILE_SAVE_AS},
    {nullptr, 0},
    {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
};
const MenuItemResource editItems[] = {
    {"修正(&M)...", ID_AP_MODIFY},
    {"追加(&I)...", ID_AP_ADD},
    {"削除(&D)", ID_AP_DELETE},
    {nullptr, 0},
    {"検索(&S)...", ID_AP_FIND},
};
const MenuItemResource viewItems[] = {
    {"ﾂｰﾙ ﾊﾞｰ(&T)", ID_VIEW_TOOLBAR},
    {"ｽﾃｰﾀｽ ﾊﾞｰ(&S)", ID_VIEW_STATUS_BAR},
};
const MenuItemResource settingsItems[] = {
    {"ﾃﾞｨﾚｸﾄﾘｰ設定(&D)...", ID_SET_DIRECTORY},
    {"ﾌｫﾝﾄの設定(&F)...", ID_SET_FONT},
};
const MenuItemResource helpItems[] = {
    {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
    {"ﾍﾙﾌﾟの表示(&H)...", ID_HELP},
};
const PopupMenuResource menu[] = {
    {"ﾌｧｲﾙ(&F)", fileItems},
    {"編集(&E)", editItems},
    {"表示(&V)", viewItems},
    {"設定(&S)", settingsItems},
    {"ﾍﾙﾌﾟ(&H)", helpItems},
};

// Copy, cut, paste and undo each have two keys, such as Ctrl+C and Ctrl+Insert for ID_EDIT_COPY.
const AcceleratorResource accelerators[] = {
    {FCONTROL, 'C', ID_EDIT_COPY},
    {FCONTROL, 'N', ID_FILE_NEW},
    {FCONTROL, 'O', ID_FILE_OPEN},
    {FCONTROL, 'S', ID_FILE_SAVE},
    {FCONTROL, 'V', ID_EDIT_PASTE},
    {FALT, VK_BACK, ID_EDIT_UNDO},
    {FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {0, VK_F6, ID_NEXT_PANE},
    {FSHIFT, VK_F6, ID_PREV_PANE},
    {FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {FCONTROL, 'X', ID_EDIT_CUT},
    {FCONTROL, 'Z', ID_EDIT_UNDO},
};

// A 0 is a separator and uses no picture. The eight commands must keep the order of the eight
// drawings in the image generator's strip, which is 8 * 16 = 128 pixels wide at normal size.
const UINT toolbarButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_AP_MODIFY, ID_AP_ADD, ID_AP_DELETE, 0, ID_AP_FIND, 0, ID_APP_ABOUT,
};
const ToolbarResource toolbars[] = {
    {IDR_MAINFRAME, ":/res/toolbar.png", ":/res/toolbar@2x.png", 16, 15, toolbarButtons},
};

const IconResource icons[] = {
    {IDI_KOLVAR, ":/res/kolvar.png"},
    {IDI_ABOUT2, ":/res/about2.png"},
};
} // namespace

const std::span<const PopupMenuResource> g_menuTable(menu);
const std::span<const AcceleratorResource> g_acceleratorTable(accelerators);
const std::span<const ToolbarResource> g_toolbarTable(toolbars);
const std::span<const IconResource> g_iconTable(icons);

// Must run before the framework looks up a resource. The spans only refer to the tables and the
// version goes by address, so all of them have to be objects that live as long as the program.
void KolvarLoadResources()
{
    AfxSetResources({g_stringTable, g_dialogTable, g_menuTable, g_acceleratorTable, g_toolbarTable, g_iconTable,
                     &g_versionResource});
}
