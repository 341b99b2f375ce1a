#include "InputMethod.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QWidget>

InputMethodContext::InputMethodContext(QWidget* field) : QObject(field), m_field(field) {}

void InputMethodContext::SetOpen(bool open)
{
    const bool focused = m_field->hasFocus();
    if (focused && m_open && !open)
        QGuiApplication::inputMethod()->commit();
    m_open = open;
    // The platform asks the focused field again whether it takes input method text.
    if (focused)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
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
