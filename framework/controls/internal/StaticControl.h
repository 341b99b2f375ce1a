// SPDX-License-Identifier: MIT
#pragma once
// The window of a static control: one line of text, left or right aligned, optionally sunken; or an
// image.
// A text's mnemonic ("電話帳(&T):") moves the focus to its buddy, the control that follows it;
// without prefix processing an '&' is shown as it stands. A sunken box keeps its size: a text too
// long for it, such as a path, is painted shortened in the middle, and shown whole as its tooltip.
#include "WindowProcedure.h"

#include <QLabel>

class StaticControl : public QLabel, public WindowProcedure {
    Q_OBJECT
public:
    StaticControl(QWidget* parent, DWORD style);

    bool ProcessesPrefix() const { return m_prefix; }
    // The control the mnemonic gives the focus to.
    void SetBuddyControl(QWidget* buddy);
    // A control this text labels takes its name from it, for screen readers; a static control so
    // labelled shows a value, and tells it as its description.
    void NameControl(QWidget* control);
    // Shows the image of the resource path at the given size; nothing when there is none.
    void ShowImage(const char* path, QSize size);
    // A one-line text wider than its place (the installed face is wider than the one the template
    // was laid out in) grows to show all of it, at the side away from its alignment, within the
    // width given; a sunken box keeps its size.
    void FitText(int maxWidth);
    // A one-line text lower than its font's line (and the sunken box around it) grows downwards to
    // hold it, so that no descender is cut.
    void FitHeight();

    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowText(const QString& text);
    // Where the text is painted, and whether it is too wide for it.
    int Indentation() const;
    QRect TextRect() const;
    bool Shortened() const;
    void UpdateToolTip();
    QString LabelName() const;

    ControlText m_text;
    bool m_prefix;
    bool m_sunken;
    // The text as the program gave it.
    QString m_shown;
    bool m_value = false;
    QList<QWidget*> m_named;
};
