// SPDX-License-Identifier: MIT
#pragma once
// The input method of an edit field: each field has its own open flag. Open lets the input method
// compose into the field; closed turns it off for the field. Where the running input method can be
// switched by the program (InputMethodSwitch), the open status of the field that has the focus is
// also the input method's own: setting it switches the input method on or off, reading it reads
// the input method's state, so that what the person switched with the input method's own keys
// counts; a closed field then still lets the input method in, so that those keys reach it. Where
// none can be switched, a closed field refuses the input method.
// The calls are those of the original platform's input method manager: a context's open status,
// set and read (a window's context is the window layer's to find).
#include "WinTypes.h"

#include <QObject>

class InputMethodContext : public QObject {
    Q_OBJECT
public:
    // Belongs to the field, as a child object.
    explicit InputMethodContext(QWidget* field);
    // The context of the field; null for a widget that has none (anything but an edit field).
    static InputMethodContext* Of(const QWidget* field);

    // Whether the field lets the input method in (what it answers to Qt::ImEnabled).
    bool AllowsInput() const;
    bool IsOpen() const;
    // Closing first commits what is being composed, so that nothing typed is lost. A closed field
    // also tells the input method that Latin input is preferred; no character is refused for it.
    void SetOpen(bool open);

    // The field took the focus; the input method serves it from now on.
    void FocusIn();
    // The field's focus is gone; the input method no longer serves it.
    void FocusOut();
    // The input method's toggle key reached the field, so the input method did not take it.
    void ToggleKeyPressed();
    // The input method made the input context of the field's window the active one, or switched
    // it: the field's state, set before the context was there, is set now; a switch the person
    // made is taken into the field's flag.
    void ContextActivated();

private:
    // The input method's state is this field's to read and set.
    bool SwitchServesField() const;

    QWidget* m_field;
    bool m_open = true;
    // From the field's focus-in to its focus-out: the input method's state is the field's.
    bool m_served = false;
    // The program has set the open status; until it does, the input method's state is left alone.
    bool m_set = false;
    // The state is still to be set on the window's input context once that is the active one.
    bool m_pending = false;
};

using HIMC = InputMethodContext*;

BOOL ImmGetOpenStatus(HIMC context);
BOOL ImmSetOpenStatus(HIMC context, BOOL open);
