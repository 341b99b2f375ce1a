// SPDX-License-Identifier: MIT
#pragma once
// Answers the next message box or file dialog the way a person would: by clicking its button or
// typing a name, once it is on screen.
#include <QMessageBox>
#include <QString>
#include <QStringList>

// What a test saw of a message box it answered.
struct SeenMessageBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Clicks that standard button of the next message box; seen (when given) records the box. The
// object seen points to must outlive the box.
void ClickNextMessageBoxButton(QMessageBox::StandardButton button, SeenMessageBox* seen = nullptr);

// What a test saw of a file dialog it answered.
struct SeenFileDialog {
    bool shown = false;
    bool native = true;
    bool saving = false;
    QStringList nameFilters;
    QString defaultSuffix;
    QString proposedName;
    QString acceptText;
    // Whether the size and date columns are shown in the program's locale.
    bool localizedDetails = false;
};

// Types the name into the next file dialog and clicks its accept button; with an empty name, clicks
// Cancel instead.
void AnswerNextFileDialog(const QString& name, SeenFileDialog* seen = nullptr);

// What a test saw of a font dialog it answered: the font it started from, whether the effects
// (strike-out, underline) were offered, and its buttons.
struct SeenFontDialog {
    bool shown = false;
    bool native = true;
    QString family;
    int pointSize = 0;
    bool effectsShown = false;
    QStringList buttonTexts;
};

// Picks the family in the next font dialog's list, types the size (none when it is not positive)
// and clicks OK; with an empty family, clicks Cancel instead.
void AnswerNextFontDialog(const QString& family, int pointSize, SeenFontDialog* seen = nullptr);
