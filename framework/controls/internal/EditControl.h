// SPDX-License-Identifier: MIT
#pragma once
// The window of a single-line edit field. Its text is code page 932 bytes (EditBuffer): what the
// person types, pastes or commits from the input method is refused when code page 932 cannot hold
// it and cut to the field's limit in bytes. It tells its parent of changes and focus (EN_CHANGE,
// EN_SETFOCUS, EN_KILLFOCUS) and lets the input method in while its context is open, and always where
// the input method is switched for it; the input method's toggle key (Zenkaku/Hankaku) that reaches
// it opens or closes that context.
#include "EditBuffer.h"
#include "WindowProcedure.h"

#include <QLineEdit>

class InputMethodContext;

class EditControl : public QLineEdit, public WindowProcedure {
    Q_OBJECT
public:
    explicit EditControl(QWidget* parent);

    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class BufferValidator;
    void SetBytes(const CString& bytes);

    EditBuffer m_buffer;
    InputMethodContext* m_inputContext;
    // Set while the program replaces the text, which the limit does not apply to.
    bool m_settingText = false;
    // EN_SETFOCUS was sent and EN_KILLFOCUS is still to come.
    bool m_focusNotified = false;
};
