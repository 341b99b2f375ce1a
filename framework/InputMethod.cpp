#include "InputMethod.h"

#include "InputMethodSwitch.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QTimer>
#include <QWidget>

namespace {
// The input method makes the input context of a window that has just become active some time after
// the window's focus-in; a state set before lands on the context focused before. Measured with
// fcitx5: in place within about 600 ms.
constexpr int kApplyAgainAfterMs[] = {100, 300, 600};
} // namespace

InputMethodContext::InputMethodContext(QWidget* field) : QObject(field), m_field(field) {}

bool InputMethodContext::IsOpen() const
{
    if (!m_open)
        return false;
    if (InputMethodSwitch* inputSwitch = m_served ? AfxGetInputMethodSwitch() : nullptr)
        return inputSwitch->IsActive().value_or(true);
    return true;
}

void InputMethodContext::SetOpen(bool open)
{
    const bool focused = m_field->hasFocus();
    if (focused && m_open && !open)
        QGuiApplication::inputMethod()->commit();
    m_open = open;
    m_set = true;
    // The platform asks the focused field again whether it takes input method text.
    if (focused)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    if (InputMethodSwitch* inputSwitch = m_served ? AfxGetInputMethodSwitch() : nullptr)
        inputSwitch->SetActive(open);
}

void InputMethodContext::FocusIn(Qt::FocusReason reason)
{
    m_served = true;
    if (reason != Qt::ActiveWindowFocusReason || !AfxGetInputMethodSwitch())
        return;
    for (int ms : kApplyAgainAfterMs)
        QTimer::singleShot(ms, this, [this] { ApplyAgainWhileFocused(); });
}

void InputMethodContext::ApplyAgainWhileFocused()
{
    if (!m_set || !m_served || !m_field->hasFocus())
        return;
    if (InputMethodSwitch* inputSwitch = AfxGetInputMethodSwitch())
        inputSwitch->SetActive(m_open);
}

void InputMethodContext::FocusOut()
{
    m_served = false;
}

void InputMethodContext::ToggleKeyPressed()
{
    SetOpen(!m_open);
}

HIMC ImmGetContext(HWND hWnd)
{
    return hWnd ? hWnd->findChild<InputMethodContext*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

BOOL ImmReleaseContext(HWND, HIMC context)
{
    return context ? TRUE : FALSE;
}

BOOL ImmGetOpenStatus(HIMC context)
{
    return context && context->IsOpen() ? TRUE : FALSE;
}

BOOL ImmSetOpenStatus(HIMC context, BOOL open)
{
    if (!context)
        return FALSE;
    context->SetOpen(open != FALSE);
    return TRUE;
}
