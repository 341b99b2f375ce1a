// SPDX-License-Identifier: MIT
#pragma once
// Static message tables, one per class, chained to the base class's table. Each entry adapts one
// handler to the common signature; the macros write the adapters.
#include "WinTypes.h"

// Lets a class declare which method handles which message, as a constant table built by macros.
// BEGIN_MESSAGE_MAP opens the table, the ON_ macros add entries and END_MESSAGE_MAP closes it and
// links it to the base class's table. Each entry holds a captureless lambda that casts the target
// to the class, unpacks wParam, lParam or extra into the handler's arguments and calls it. A
// dispatcher starts at GetMessageMap, finds an entry by message, code and id, and calls its pfn.
class CCmdTarget;
class CCmdUI;
struct NMHDR;

using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, void* extra);

// MessageMapCache::Search needs nMessage, nCode and nID all to be equal. Entries for plain window
// messages leave code and id at 0, so those must be looked up with 0 in both.
struct AFX_MSGMAP_ENTRY {
    UINT nMessage; // window message, or WM_COMMAND / WM_REFLECT_NOTIFY
    int nCode;     // command code or notification code
    UINT nID;      // command or control id
    AFX_PMSG pfn;  // nullptr ends the table
};

// The base table is reached through a function and not a data pointer, so each table can live
// inside its own class's function and does not depend on the order in which source files are
// initialised. Search also accepts a null function as the end of the chain.
struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The static function names this class's own table, which a derived class links to; the virtual
// one finds the table of the object's actual class. The macro leaves protected access in force, so
// members declared after it need their own access specifier.
#define DECLARE_MESSAGE_MAP()                                                                          \
protected:                                                                                             \
    static const AFX_MSGMAP* GetThisMessageMap();                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

// Leaves a function body and an array open, so only entry macros may follow until END_MESSAGE_MAP.
// The entries are written inside a member function, which lets their lambdas call private and
// protected handlers. The full definition of theClass must be visible here, since the lambdas cast
// down from CCmdTarget. An empty map uses no ThisClass, hence maybe_unused.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                         \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                  \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                    \
    {                                                                                                  \
        using ThisClass [[maybe_unused]] = theClass;                                                   \
        using TheBaseClass = baseClass;                                                                \
        static const AFX_MSGMAP_ENTRY entries[] = {

// The closing entry's null pfn is what stops the search; without it the loop would run past the
// array. It also keeps the array from being empty in a class that has no handlers.
#define END_MESSAGE_MAP()                                                                              \
    { 0, 0, 0, nullptr }                                                                               \
    }                                                                                                  \
    ;                                                                                                  \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries};                         \
    return &map;                                                                                       \
    }

// A private or window message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn)                                                                        \
    {message, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, void*) -> LRESULT {                          \
         return static_cast<ThisClass*>(t)->fn(w, l);                                                  \
     }},

// A command from a menu, the toolbar or an accelerator: void fn().
#define ON_COMMAND(id, fn)                                                                             \
    {WM_COMMAND, CN_COMMAND, UINT(id), [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {           \
         static_cast<ThisClass*>(t)->fn();                                                             \
         return 0;                                                                                     \
     }},

// A command's update request: void fn(CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, fn)                                                                   \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), [](CCmdTarget* t, WPARAM, LPARAM, void* e) -> LRESULT { \
         static_cast<ThisClass*>(t)->fn(static_cast<CCmdUI*>(e));                                     \
         return 0;                                                                                     \
     }},

// A control notification carried by WM_COMMAND: void fn().
#define ON_CONTROL(code, id, fn)                                                                       \
    {WM_COMMAND, int(code), UINT(id), [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {            \
         static_cast<ThisClass*>(t)->fn();                                                             \
         return 0;                                                                                     \
     }},
// These six only fill in the notification code: ON_EN_CHANGE(id, fn) gives an entry for WM_COMMAND
// with EN_CHANGE and that id. The handler receives no arguments, so it has to ask the control
// itself for its new state.
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)

// A notification reflected from the control to its own window: void fn(NMHDR*, LRESULT*).
#define ON_NOTIFY_REFLECT(code, fn)                                                                    \
    {WM_REFLECT_NOTIFY, int(code), 0, [](CCmdTarget* t, WPARAM, LPARAM l, void* e) -> LRESULT {        \
         static_cast<ThisClass*>(t)->fn(reinterpret_cast<NMHDR*>(l), static_cast<LRESULT*>(e));       \
         return 0;                                                                                     \
     }},

// OnCreate's return value goes back as the result of the message, so the sender can see whether
// creation succeeded. lParam must hold a pointer to the creation data.
#define ON_WM_CREATE()                                                                                 \
    {WM_CREATE, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l, void*) -> LRESULT {                          \
         return static_cast<ThisClass*>(t)->OnCreate(reinterpret_cast<LPCREATESTRUCT>(l));             \
     }},
#define ON_WM_DESTROY()                                                                                \
    {WM_DESTROY, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {                           \
         static_cast<ThisClass*>(t)->OnDestroy();                                                      \
         return 0;                                                                                     \
     }},
// The result is 0 whatever OnClose does, so a refusal to close shows only in the window still
// being there. FrameWidget::closeEvent relies on this: it ignores Qt's event and sends WM_CLOSE.
#define ON_WM_CLOSE()                                                                                  \
    {WM_CLOSE, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {                             \
         static_cast<ThisClass*>(t)->OnClose();                                                        \
         return 0;                                                                                     \
     }},
// The handler's answer is the message's result: by the Win32 convention, TRUE agrees to the end of
// the session and FALSE refuses it.
#define ON_WM_QUERYENDSESSION()                                                                        \
    {WM_QUERYENDSESSION, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM, void*) -> LRESULT {                   \
         return static_cast<ThisClass*>(t)->OnQueryEndSession();                                       \
     }},
// lParam packs the position with x in the low word and y in the high word. The casts through short
// keep the sign, which screens left of or above the main one need: 0xFFF6 is read as -10, not
// 65526. An lParam of -1 gives the point (-1, -1), the Win32 mark for a menu opened from the
// keyboard.
#define ON_WM_CONTEXTMENU()                                                                            \
    {WM_CONTEXTMENU, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, void*) -> LRESULT {                   \
         static_cast<ThisClass*>(t)->OnContextMenu(CWnd::FromHandle(HWND::FromNumber(w)),              \
                                                   CPoint(LONG(short(LOWORD(WPARAM(l)))),              \
                                                          LONG(short(HIWORD(WPARAM(l))))));            \
         return 0;                                                                                     \
     }},
// wParam tells whether the window is being shown or hidden, and lParam gives the reason as a
// status code.
#define ON_WM_SHOWWINDOW()                                                                             \
    {WM_SHOWWINDOW, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l, void*) -> LRESULT {                    \
         static_cast<ThisClass*>(t)->OnShowWindow(BOOL(w), UINT(l));                                   \
         return 0;                                                                                     \
     }},
