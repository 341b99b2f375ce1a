#pragma once
// Driving a dialog the way a person does: finding its controls by id, typing any text (also
// characters no key of a Latin keyboard gives), pasting, and committing input method text.
#include <QString>

class QWidget;

// The control of the dialog window with that id, or null.
QWidget* FindDlgItem(QWidget* dialog, int id);

template <class Widget>
Widget* DlgItem(QWidget* dialog, int id)
{
    return qobject_cast<Widget*>(FindDlgItem(dialog, id));
}

// One key press and release per character, each carrying its character.
void TypeText(QWidget* widget, const QString& text);
// Puts the text on the clipboard and presses Ctrl+V.
void PasteText(QWidget* widget, const QString& text);
// What an input method sends when the person confirms a composition.
void CommitInputMethodText(QWidget* widget, const QString& text);
