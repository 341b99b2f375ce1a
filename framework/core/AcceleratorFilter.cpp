// SPDX-License-Identifier: MIT
#include "AcceleratorFilter.h"

#include "CFrameWnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolBar>

namespace {
// Turns key presses into frame commands. The constructor translates the accelerator table into Qt
// keys and modifiers and installs a filter on the whole application; the filter looks each key
// press up and hands the id found to the frame's OnAccelerator. A press is consumed only when it
// matches an entry and its widget belongs to the frame.
constexpr Qt::KeyboardModifiers kModifierMask = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
constexpr WORD kVkF1 = 0x70;
constexpr WORD kVkF24 = 0x87;

// The Qt key of a virtual-key code: letters and digits are their own codes.
int QtKeyOf(WORD virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    // Both ranges run without gaps, so the offset carries over: 0x74 is 4 above kVkF1 and gives
    // Qt::Key_F5.
    if (virtualKey >= kVkF1 && virtualKey <= kVkF24)
        return Qt::Key_F1 + (virtualKey - kVkF1);
    switch (virtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    // 0 means there is no Qt key for the code; the constructor leaves such an entry out of the
    // table.
    default:
        return 0;
    }
}
} // namespace

AcceleratorFilter::AcceleratorFilter(CFrameWnd* frame, std::span<const AcceleratorResource> table) : m_frame(frame)
{
    for (const AcceleratorResource& a : table) {
        Qt::KeyboardModifiers modifiers;
        if (a.modifiers & FCONTROL)
            modifiers |= Qt::ControlModifier;
        if (a.modifiers & FSHIFT)
            modifiers |= Qt::ShiftModifier;
        if (a.modifiers & FALT)
            modifiers |= Qt::AltModifier;
        if (const int key = QtKeyOf(a.virtualKey))
            m_entries.push_back({key, modifiers, a.id});
    }
    qApp->installEventFilter(this);
}

AcceleratorFilter::~AcceleratorFilter()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

UINT AcceleratorFilter::CommandOf(const QKeyEvent* key) const
{
    // Other modifiers, such as the keypad's, are masked out before the exact comparison.
    // Ctrl+Shift+S therefore does not match an entry for Ctrl+S.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & kModifierMask;
    for (const Entry& e : m_entries)
        if (e.key == key->key() && e.modifiers == modifiers)
            return e.id;
    return 0;
}

bool AcceleratorFilter::BelongsToFrame(const QWidget* widget) const
{
    const QWidget* frameWidget = m_frame->Widget();
    if (!widget || !frameWidget)
        return false;
    // A dialog is a window of its own, so keys pressed in it fail the comparison below and stay
    // with the dialog.
    const QWidget* window = widget->window();
    // A floating toolbar is a window of its own but still part of the frame.
    if (qobject_cast<const QToolBar*>(window))
        window = window->parentWidget() ? window->parentWidget()->window() : window;
    return window == frameWidget;
}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* e)
{
    // An application filter also sees events of objects that are not widgets; this test is what
    // makes the cast to QWidget below valid.
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(e);
    const UINT id = CommandOf(key);
    if (!id || !BelongsToFrame(static_cast<QWidget*>(watched)))
        return false;
    m_frame->OnAccelerator(id);
    return true;
}
