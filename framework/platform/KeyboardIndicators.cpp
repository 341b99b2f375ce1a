// SPDX-License-Identifier: MIT
#include "KeyboardIndicators.h"

#include <QGuiApplication>

#if defined(KOLVAR_HAVE_XKB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <X11/XKBlib.h>
#define KOLVAR_READ_XKB 1
#endif

namespace {
std::function<bool(KeyboardLock)>& TestSource()
{
    static std::function<bool(KeyboardLock)> source;
    return source;
}

#ifdef KOLVAR_READ_XKB
// The X server names its indicators; their positions in the state mask are looked up once per
// display.
class XkbIndicators {
public:
    bool IsOn(KeyboardLock lock)
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        Display* display = x11 ? x11->display() : nullptr;
        if (!display)
            return false;
        if (display != m_display)
            LookUp(display);
        const int index = m_index[int(lock)];
        unsigned int state = 0;
        if (index < 0 || XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
            return false;
        return (state >> index) & 1u;
    }

private:
    void LookUp(Display* display)
    {
        m_display = display;
        static const char* const names[] = {"Kana", "Caps Lock", "Num Lock", "Scroll Lock"};
        for (int i = 0; i < 4; ++i) {
            int index = -1;
            const Atom atom = XInternAtom(display, names[i], True);
            if (atom == None || !XkbGetNamedIndicator(display, atom, &index, nullptr, nullptr, nullptr))
                index = -1;
            m_index[i] = index;
        }
    }

    Display* m_display = nullptr;
    int m_index[4] = {-1, -1, -1, -1};
};
#endif
} // namespace

bool KeyboardIndicators::IsOn(KeyboardLock lock)
{
    if (TestSource())
        return TestSource()(lock);
#ifdef KOLVAR_READ_XKB
    static XkbIndicators indicators;
    return indicators.IsOn(lock);
#else
    return false;
#endif
}

void KeyboardIndicators::SetSource(std::function<bool(KeyboardLock)> source)
{
    TestSource() = std::move(source);
}
