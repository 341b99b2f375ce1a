// SPDX-License-Identifier: MIT
#include "InputMethod.h"

#include "InputMethodSwitch.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

// Keeps an open flag for each edit field and exchanges it with the input method where that can be
// switched. SetOpen passes the flag on at once if the switch serves the field's window; otherwise
// the change stays pending while the field has the focus, and ContextActivated delivers it. With
// nothing pending, ContextActivated goes the other way and takes the input method's state into the
// flag. FocusIn and FocusOut mark the time in which this happens.
InputMethodContext::InputMethodContext(QWidget* field) : QObject(field), m_field(field) {}

InputMethodContext* InputMethodContext::Of(const QWidget* field)
{
    return field ? field->findChild<InputMethodContext*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool InputMethodContext::AllowsInput() const
{
    return m_open || AfxGetInputMethodSwitch();
}

bool InputMethodContext::SwitchServesField() const
{
    InputMethodSwitch* inputSwitch = m_served ? AfxGetInputMethodSwitch() : nullptr;
    return inputSwitch && inputSwitch->ServesWindow(m_field->window()->windowHandle());
}

bool InputMethodContext::IsOpen() const
{
    // A switch that serves the field is not null, so it can be used unchecked here; the flag
    // answers when the switch cannot tell its state.
    if (SwitchServesField())
        return AfxGetInputMethodSwitch()->IsActive().value_or(m_open);
    return m_open;
}

void InputMethodContext::SetOpen(bool open)
{
    const bool focused = m_field->hasFocus();
    // Must come before m_open changes: after that the field may refuse the input method.
    if (focused && m_open && !open)
        QGuiApplication::inputMethod()->commit();
    m_open = open;
    m_set = true;
    m_field->setInputMethodHints(open ? m_field->inputMethodHints() & ~Qt::ImhPreferLatin
                                      : m_field->inputMethodHints() | Qt::ImhPreferLatin);
    // The platform asks the focused field again whether it takes input method text.
    if (focused)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    if (SwitchServesField())
        AfxGetInputMethodSwitch()->SetActive(open);
    else
        m_pending = m_served;
}

void InputMethodContext::FocusIn()
{
    m_served = true;
    m_pending = m_set && !SwitchServesField();
}

void InputMethodContext::ContextActivated()
{
    if (!SwitchServesField())
        return;
    InputMethodSwitch* inputSwitch = AfxGetInputMethodSwitch();
    if (m_pending) {
        // Cleared before the call, so that a report arriving during SetActive would not set the
        // state a second time.
        m_pending = false;
        inputSwitch->SetActive(m_open);
        return;
    }
    // The person switched the input method: the flag follows, so that it holds what was left
    // also when another window takes the focus, after which the state is no longer read.
    if (const std::optional<bool> active = inputSwitch->IsActive())
        m_open = *active;
}

void InputMethodContext::FocusOut()
{
    m_served = false;
    m_pending = false;
}

void InputMethodContext::ToggleKeyPressed()
{
    SetOpen(!IsOpen());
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
