#pragma once
// The input method of an edit field: each field has its own open flag. Open lets the input method
// compose into the field; closed turns it off for the field. The calls are those of the original
// platform's input method manager: a field's context, its open status, set and read.
#include "WinTypes.h"

#include <QObject>

class InputMethodContext : public QObject {
    Q_OBJECT
public:
    // Belongs to the field, as a child object.
    explicit InputMethodContext(QWidget* field);

    bool IsOpen() const { return m_open; }
    // Closing first commits what is being composed, so that nothing typed is lost.
    void SetOpen(bool open);

private:
    QWidget* m_field;
    bool m_open = true;
};

using HIMC = InputMethodContext*;

// Null for a window without an input method context (anything but an edit field).
HIMC ImmGetContext(HWND hWnd);
BOOL ImmReleaseContext(HWND hWnd, HIMC context);
BOOL ImmGetOpenStatus(HIMC context);
BOOL ImmSetOpenStatus(HIMC context, BOOL open);
