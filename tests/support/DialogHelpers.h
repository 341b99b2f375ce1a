// SPDX-License-Identifier: MIT
#pragma once
// Driving a dialog the way a person does: finding its controls by id, typing any text (also
// characters no key of a Latin keyboard gives), pasting, and committing input method text.
#include <QString>
#include <QStringList>

class QWidget;

// The control of the dialog window with that id, or null.
QWidget* FindDlgItem(QWidget* dialog, int id);

// The control id of the widget's window; 0 for a widget that is no window.
int DlgCtrlIdOf(const QWidget* widget);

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

// Clicks (or double-clicks) the line of the dialog's list box that shows text; false when no line does.
bool ClickListLine(QWidget* dialog, int listId, const QString& text);
bool DoubleClickListLine(QWidget* dialog, int listId, const QString& text);
// The lines of the dialog's list box, top to bottom.
QStringList ListLines(QWidget* dialog, int listId);
// The Zenkaku/Hankaku key, the input method's usual toggle key, as it reaches the widget.
void PressInputMethodToggleKey(QWidget* widget);
