// SPDX-License-Identifier: MIT
#pragma once
// The windows of the button family: push button, automatic radio button, automatic check box and
// group box. Each keeps its text as the program gave it, answers BM_GETCHECK and BM_SETCHECK where it
// has a check, and tells its parent of a click (BN_CLICKED).
#include "WindowProcedure.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

class PushButtonControl : public QPushButton, public WindowProcedure {
    Q_OBJECT
public:
    explicit PushButtonControl(QWidget* parent);
    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ControlText m_text;
};

// Radio buttons of one group (the controls from one WS_GROUP to the next) exclude each other: a
// click or an arrow key checks one and clears the others; BM_SETCHECK sets one button alone.
class RadioButtonControl : public QRadioButton, public WindowProcedure {
    Q_OBJECT
public:
    RadioButtonControl(QWidget* parent, int group);
    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<RadioButtonControl*> Group() const;

    ControlText m_text;
    int m_group;
};

class CheckBoxControl : public QCheckBox, public WindowProcedure {
    Q_OBJECT
public:
    explicit CheckBoxControl(QWidget* parent);
    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ControlText m_text;
};

class GroupBoxControl : public QGroupBox, public WindowProcedure {
    Q_OBJECT
public:
    explicit GroupBoxControl(QWidget* parent);
    bool DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ControlText m_text;
};
