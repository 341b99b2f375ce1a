// SPDX-License-Identifier: MIT
#include "EditControl.h"

#include "InputMethod.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <limits>

// Every change of the text passes here before it is shown; the buffer decides what goes in.
class EditControl::BufferValidator : public QValidator {
public:
    explicit BufferValidator(EditControl* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override
    {
        if (m_edit->m_settingText)
            return Acceptable;
        return m_edit->m_buffer.ApplyEdit(input, pos) ? Acceptable : Invalid;
    }

private:
    EditControl* m_edit;
};

EditControl::EditControl(QWidget* parent) : QLineEdit(parent), m_inputContext(new InputMethodContext(this))
{
    // The field's limit is the buffer's, in bytes; the widget's own maximum of 32767 characters would
    // cut a longer text the program puts in, such as a long number read from a file.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new BufferValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this] { NotifyParent(this, EN_CHANGE); });
}

void EditControl::SetBytes(const CString& bytes)
{
    const QString shown = m_buffer.SetBytes(bytes);
    m_settingText = true;
    setText(shown);
    m_settingText = false;
}

bool EditControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_SETTEXT:
        SetBytes(CString(reinterpret_cast<const char*>(lParam)));
        *result = TRUE;
        return true;
    case WM_GETTEXTLENGTH:
        *result = m_buffer.Bytes().GetLength();
        return true;
    case WM_GETTEXT:
        *result = CopyTextToBuffer(m_buffer.Bytes(), wParam, lParam);
        return true;
    case EM_LIMITTEXT:
        m_buffer.SetLimit(int(wParam));
        *result = 0;
        return true;
    case EM_SETSEL: {
        // Byte offsets; a start of -1 removes the selection, an end of -1 is the end of the text.
        const int start = int(WPARAM(wParam));
        const int end = int(lParam);
        if (start < 0) {
            deselect();
        } else {
            const int from = m_buffer.CharPosition(start);
            const int to = end < 0 ? int(text().size()) : m_buffer.CharPosition(end);
            setSelection(from, to - from);
        }
        *result = 0;
        return true;
    }
    default:
        return false;
    }
}

QVariant EditControl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return m_inputContext->AllowsInput() && QLineEdit::inputMethodQuery(query).toBool();
    return QLineEdit::inputMethodQuery(query);
}

void EditControl::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A popup menu of the field takes the focus only for a moment. A field of a window not yet
    // shown is told it has the focus before it has it; it is told again once it does.
    if (event->reason() != Qt::PopupFocusReason && hasFocus() && !m_focusNotified) {
        m_focusNotified = true;
        m_inputContext->FocusIn();
        NotifyParent(this, EN_SETFOCUS);
    }
}

void EditControl::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && m_focusNotified) {
        m_focusNotified = false;
        // When another window took the focus, the input method may serve that window already: its
        // state is no longer this field's to read or set.
        if (event->reason() == Qt::ActiveWindowFocusReason)
            m_inputContext->FocusOut();
        NotifyParent(this, EN_KILLFOCUS);
        m_inputContext->FocusOut();
    }
}

void EditControl::keyPressEvent(QKeyEvent* event)
{
    // While the input method serves the field it takes its toggle key itself. A field that refuses
    // it (closed where it cannot be switched) receives the key, and so does every field where no
    // input method runs: the field switches its own input method then, so that the person can
    // always switch both ways.
    if (event->key() == Qt::Key_Zenkaku_Hankaku) {
        m_inputContext->ToggleKeyPressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
