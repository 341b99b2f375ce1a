// SPDX-License-Identifier: MIT
#pragma once
// The window of a dialog. What the person does to the window itself reaches the dialog's message
// map: Esc as the Cancel command, the title bar's close button as WM_CLOSE, and showing or hiding as
// WM_SHOWWINDOW. The dialog object decides when the window ends. An exception that leaves one of
// those handlers is reported there, as no caller could handle it.
#include <QDialog>

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    explicit DialogWindow(QWidget* owner);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
