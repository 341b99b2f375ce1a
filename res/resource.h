// SPDX-License-Identifier: MIT
#pragma once
// Resource and command ids of the program.
#include "WinTypes.h"

// The main frame's menu, accelerators, toolbar, icon and document string.
constexpr UINT IDR_MAINFRAME = 128;
// Equal to IDR_MAINFRAME without a clash, because icons are listed in a table of their own. The
// about dialog refers to this icon by the text "128".
constexpr UINT IDI_KOLVAR = 128;
constexpr UINT IDI_ABOUT2 = 131;

// Dialogs.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDD_EDIT_ENTRY = 130;
constexpr UINT IDD_SELECT_BOOK = 131;
constexpr UINT IDD_DIRECTORY = 132;
constexpr UINT IDD_FIND = 133;

// Controls.
constexpr int IDC_ENTRY_NAME = 1000;
constexpr int IDC_ENTRY_TEL = 1001;
// Shares 1001 with IDC_ENTRY_TEL. Control ids need to be unique only within one dialog, and these
// two are in different ones.
constexpr int IDC_BOOK_LIST = 1001;
constexpr int IDC_BOOK_DIRECTORY = 1002;
constexpr int IDC_CHANGE_DIRECTORY = 3;
constexpr int IDC_DIRECTORY_PATH = 1006;
constexpr int IDC_DIRECTORY_LIST = 1007;
constexpr int IDC_FIND_TEXT = 1008;
constexpr int IDC_FIND_UP = 1009;
constexpr int IDC_FIND_DOWN = 1010;
constexpr int IDC_FIND_IGNOREBLANK = 1013;

// Commands.
constexpr UINT ID_FILE_NEW = 57600;
// The file, edit, application, pane and view commands have the values of MFC's standard ids.
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_NEXT_PANE = 57680;
constexpr UINT ID_PREV_PANE = 57681;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;
// The program's own commands start here, well below the standard ids from 57600 up. Each has its
// prompt in the string table under the same number.
constexpr UINT ID_SET_DIRECTORY = 32771;
constexpr UINT ID_AP_MODIFY = 32772;
constexpr UINT ID_AP_ADD = 32773;
constexpr UINT ID_AP_DELETE = 32774;
constexpr UINT ID_SET_FONT = 32775;
constexpr UINT ID_AP_FIND = 32778;

// Status bar indicators.
constexpr UINT ID_SEPARATOR = 0;
// The string table holds each indicator's caption under the indicator's id.
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
constexpr UINT ID_INDICATOR_KANA = 0xE706;

// Strings.
constexpr UINT IDS_APP_TITLE = 57344;
constexpr UINT IDS_IDLEMESSAGE = 57345;
constexpr UINT IDS_FILE_FIRST = 61220; // 61220..61228: catalogue file names
constexpr UINT IDS_COLUMN_NAME = 61229;
constexpr UINT IDS_COLUMN_TEL = 61230;
// A display name lies 11 above its file name: 61220 "R1-12.tel" goes with 61231 "Fenics ROAD1
// 1200bps". The last one, 61240, has no file name, as 61229 is already a column heading.
constexpr UINT IDS_BOOK_FIRST = 61231; // 61231..61240: catalogue display names
constexpr UINT IDS_OVERWRITE = 61241;
// A format with %d that yields the name under which a column's width is kept in the settings.
constexpr UINT IDS_COLUMN_WIDTH = 61242;
constexpr UINT IDS_DELETE_QUESTION = 61243;
constexpr UINT IDS_NOT_FOUND = 61244;
constexpr UINT IDS_FORMAT_NOTICE = 61245;
constexpr UINT IDS_CHANGED_ON_DISK = 61246;

