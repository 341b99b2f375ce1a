// SPDX-License-Identifier: MIT
#pragma once
// Resources as data: the program hands its tables to the framework once at start; texts are written
// in UTF-8 and converted to code page 932 when they are registered.
#include "CString.h"

#include <QString>

#include <span>

struct StringResource {
    UINT id;
    const char* text; // UTF-8
};

enum class ControlKind { Static, Edit, Button, DefButton, RadioButton, CheckBox, GroupBox, ListBox, Icon };

// Control and dialog styles the framework honours.
constexpr DWORD SS_SUNKEN = 0x1000;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOTIFY = 0x0001;

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text; // UTF-8; for an icon, its resource id as text
    int x, y, cx, cy; // dialog units
    DWORD style;
};

struct DialogTemplate {
    UINT id;
    const char* caption; // UTF-8
    int cx, cy;          // dialog units
    const char* face;    // UTF-8
    int pointSize;
    std::span<const ControlTemplate> controls;
};

struct MenuItemResource {
    const char* text; // UTF-8; nullptr for a separator
    UINT id;
};

struct PopupMenuResource {
    const char* text; // UTF-8
    std::span<const MenuItemResource> items;
};

// Key modifiers of an accelerator.
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FALT = 0x10;

struct AcceleratorResource {
    BYTE modifiers;
    WORD virtualKey;
    UINT id;
};

struct ToolbarResource {
    UINT id;
    const char* image;   // Qt resource path of the strip
    const char* image2x; // the same strip at twice the size
    int cx, cy;          // one button image, in pixels
    std::span<const UINT> buttons; // 0 stands for a separator
};

struct IconResource {
    UINT id;
    const char* image; // Qt resource path
};

// The version resource: numbers and the strings of one language block.
struct VersionStringResource {
    const char* key;
    const char* value; // UTF-8
};

struct VersionResource {
    WORD fileVersion[4];
    WORD productVersion[4];
    const char* block; // language and code page, as "041104b0"
    std::span<const VersionStringResource> strings;
};

struct ResourceSet {
    std::span<const StringResource> strings;
    std::span<const DialogTemplate> dialogs;
    std::span<const PopupMenuResource> menu;
    std::span<const AcceleratorResource> accelerators;
    std::span<const ToolbarResource> toolbars;
    std::span<const IconResource> icons;
    const VersionResource* version = nullptr;
};

void AfxSetResources(const ResourceSet& resources);
const ResourceSet& AfxGetResources();

const CString* AfxFindString(UINT id);
const DialogTemplate* AfxFindDialog(UINT id);
const ToolbarResource* AfxFindToolbar(UINT id);
const char* AfxFindIcon(UINT id);

// The file version as "2.0.0.1", or empty without a version resource.
QString AfxGetVersionText();
