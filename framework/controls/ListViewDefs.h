// SPDX-License-Identifier: MIT
#pragma once
// The list-view control's messages, styles, flags and structures, with the numbers of the original
// platform, as far as the program uses them.
#include "WinTypes.h"

#include <string_view>

using DWORD_PTR = std::uintptr_t;

// The window class of the list-view control.
inline constexpr const char* WC_LISTVIEW = "SysListView32";

// Styles.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_SORTDESCENDING = 0x0020;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// Messages (LVM_FIRST and LVM_DELETEALLITEMS come with the common vocabulary).
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_GETITEM = LVM_FIRST + 5;
constexpr UINT LVM_SETITEM = LVM_FIRST + 6;
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 7;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
constexpr UINT LVM_GETSTRINGWIDTH = LVM_FIRST + 17;
constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;
constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
constexpr UINT LVM_SORTITEMS = LVM_FIRST + 48;
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;

// The framework's own message, with no number of the original platform: the data of consecutive
// items in one call, each as LVM_GETITEM gives it. wParam: the first index; lParam: an
// LVITEMDATARANGE. Returns the number of items read, fewer than asked for at the end of the list.
constexpr UINT LVM_GETITEMDATARANGE = 0xBE00;
// The framework's own too: the order LVM_SORTITEMS gives with the comparison, found from the sort
// keys of an LVSORTBYKEY in lParam. Returns TRUE when the items were sorted.
constexpr UINT LVM_SORTITEMSBYKEY = 0xBE01;

// Item fields, states and search flags.
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;

// An item whose text the control asks for whenever it needs it.
inline LPTSTR const LPSTR_TEXTCALLBACK = reinterpret_cast<LPTSTR>(std::intptr_t(-1));

// Column fields and formats.
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

// Notifications.
constexpr int NM_DBLCLK = -3;
constexpr int LVN_COLUMNCLICK = -108;
constexpr int LVN_GETDISPINFO = -150;
constexpr int LVN_KEYDOWN = -155;
// The first sub-item's texts of a run of items, asked for in one notification where every item's
// text may be read in turn; the owner answers how many it gave, 0 when it has no such texts at hand
// and each is to be asked for with LVN_GETDISPINFO.
constexpr int LVN_GETTEXTRANGE = -190;

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

struct LVITEMDATARANGE {
    int cItems = 0;
    DWORD_PTR* pData = nullptr;
};

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

// The texts stay valid while the items stay as they are.
struct NMLVTEXTRANGE {
    NMHDR hdr;
    int iFirst = 0;
    int cItems = 0;
    std::string_view* pTexts = nullptr;
};

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey = 0;
    UINT flags = 0;
};

// Sorting: negative when the first item goes before the second.
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

// Eight bytes of an item's sort key from byte 8 * part on, the first in the highest byte. The key is
// a string of bytes that ends with a zero byte and is zero after it; two items' keys, compared byte
// by byte up to the first zero byte, give the sign the comparison gives for the items.
using PFNLVSORTKEY = unsigned long long (*)(LPARAM lParam, int part, LPARAM lParamSort);

struct LVSORTBYKEY {
    PFNLVCOMPARE pfnCompare = nullptr;
    PFNLVSORTKEY pfnKey = nullptr;
    LPARAM lParamSort = 0;
};
