// SPDX-License-Identifier: MIT
#include "KeyboardIndicators.h"

#include <QGuiApplication>

#include <algorithm>
#include <iterator>

#if defined(KOLVAR_HAVE_XKB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#define KOLVAR_READ_XKB 1
#endif

namespace {
// Tells whether a keyboard lock is on: from the source given to SetSource if there is one,
// otherwise from the X server's indicators, and false where neither can be read. While a Hold
// exists, the state mask read by the first query answers the later ones too, so that they agree
// and cost one request. The end of the last Hold drops the mask.
std::function<bool(KeyboardLock)>& TestSource()
{
    static std::function<bool(KeyboardLock)> source;
    return source;
}

#ifdef KOLVAR_READ_XKB
// The X server names its indicators; their positions in the state mask are looked up once per
// display, in two requests.
class XkbIndicators {
public:
    bool IsOn(KeyboardLock lock, bool held)
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return false;
        if (display != m_display)
            LookUp(display);
        // The lock's value is the index, so the values must run from 0 to 3 in the order of the
        // names in LookUp.
        const int index = m_index[int(lock)];
        if (index < 0)
            return false;
        if (!held || !m_stateRead) {
            m_stateRead = XkbGetIndicatorState(display, XkbUseCoreKbd, &m_state) == Success;
            if (!m_stateRead)
                return false;
        }
        // With a mask of binary 101, index 2 gives 1 (on) and index 1 gives 0 (off).
        return (m_state >> index) & 1u;
    }

    // The next IsOn reads the state again.
    void Forget() { m_stateRead = false; }

private:
    void LookUp(Display* display)
    {
        // Set before anything can fail, so that a failed lookup is not repeated for each query on
        // the same display.
        m_display = display;
        m_stateRead = false;
        std::fill(std::begin(m_index), std::end(m_index), -1);
        static const char* const names[] = {"Kana", "Caps Lock", "Num Lock", "Scroll Lock"};
        Atom atoms[4] = {None, None, None, None};
        if (!XInternAtoms(display, const_cast<char**>(names), 4, True, atoms))
            return;
        XkbDescPtr keyboard = XkbAllocKeyboard();
        if (!keyboard)
            return;
        if (XkbGetNames(display, XkbIndicatorNamesMask, keyboard) == Success && keyboard->names) {
            for (int lock = 0; lock < 4; ++lock)
                for (int index = 0; atoms[lock] != None && index < XkbNumIndicators; ++index)
                    if (keyboard->names->indicators[index] == atoms[lock]) {
                        m_index[lock] = index;
                        break;
                    }
        }
        // True frees the names together with the description.
        XkbFreeKeyboard(keyboard, 0, True);
    }

    Display* m_display = nullptr;
    // A lock whose index is -1 has no known indicator and reads as off.
    int m_index[4] = {-1, -1, -1, -1};
    unsigned int m_state = 0;
    bool m_stateRead = false;
};

XkbIndicators& Indicators()
{
    static XkbIndicators indicators;
    return indicators;
}
#endif

int& Holds()
{
    // A count and not a flag, since holds may overlap: an inner one that ends must not drop the
    // mask of an outer one.
    static int holds = 0;
    return holds;
}
} // namespace

bool KeyboardIndicators::IsOn(KeyboardLock lock)
{
    // A source is asked for each query, with or without a Hold.
    if (TestSource())
        return TestSource()(lock);
#ifdef KOLVAR_READ_XKB
    return Indicators().IsOn(lock, Holds() > 0);
#else
    return false;
#endif
}

KeyboardIndicators::Hold::Hold()
{
    ++Holds();
}

KeyboardIndicators::Hold::~Hold()
{
#ifdef KOLVAR_READ_XKB
    if (--Holds() == 0)
        Indicators().Forget();
#else
    --Holds();
#endif
}

void KeyboardIndicators::SetSource(std::function<bool(KeyboardLock)> source)
{
    TestSource() = std::move(source);
}
