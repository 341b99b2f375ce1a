// SPDX-License-Identifier: MIT
#include "ButtonControls.h"

#include "AccessibleName.h"
#include "RadioButtonAccessible.h"

#include <QKeyEvent>

namespace {
// BM_GETCHECK and BM_SETCHECK for a button with a check.
bool HandleCheck(QAbstractButton* button, UINT message, WPARAM wParam, LRESULT* result)
{
    switch (message) {
    case BM_GETCHECK:
        *result = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
        return true;
    case BM_SETCHECK:
        // Any value other than BST_CHECKED clears the check.
        button->setChecked(wParam == BST_CHECKED);
        *result = 0;
        return true;
    default:
        return false;
    }
}

// A button is named by its own text.
void ShowText(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    button->setAccessibleName(AfxAccessibleName(text));
}

template <class Button>
void NotifyClicks(Button* button)
{
    // The clicked signal comes from the user or from click(), not from setChecked, so BM_SETCHECK
    // changes a button without sending BN_CLICKED to the parent.
    QObject::connect(button, &QAbstractButton::clicked, button, [button] { NotifyParent(button, BN_CLICKED); });
}
} // namespace

PushButtonControl::PushButtonControl(QWidget* parent) : QPushButton(parent)
{
    NotifyClicks(this);
}

bool PushButtonControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return m_text.Handle(message, wParam, lParam, result, [this](const QString& text) { ShowText(this, text); });
}

RadioButtonControl::RadioButtonControl(QWidget* parent, int group) : QRadioButton(parent), m_group(group)
{
    // The group is ours, not Qt's: Qt's exclusive buttons cannot all be cleared.
    setAutoExclusive(false);
    RadioButtonAccessible::Install();
    NotifyClicks(this);
}

bool RadioButtonControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The check messages are tried first; the text handler sees only what HandleCheck leaves.
    return HandleCheck(this, message, wParam, result)
           || m_text.Handle(message, wParam, lParam, result, [this](const QString& text) { ShowText(this, text); });
}

// Collects the buttons with this group number among the direct children of the same parent, this
// one included. Without a parent the list is empty. Its order is that of the parent's children,
// which is also the order the arrow keys follow.
QList<RadioButtonControl*> RadioButtonControl::Group() const
{
    QList<RadioButtonControl*> group;
    if (QWidget* parent = parentWidget())
        for (auto* button : parent->findChildren<RadioButtonControl*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->m_group == m_group)
                group << button;
    return group;
}

// Qt calls this when the button is clicked. It clears the rest of the group and checks this
// button, so clicking a checked one leaves it checked. BM_SETCHECK does not come through here and
// changes just the one button.
void RadioButtonControl::nextCheckState()
{
    for (RadioButtonControl* button : Group())
        if (button != this)
            button->setChecked(false);
    setChecked(true);
}

void RadioButtonControl::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    const QList<RadioButtonControl*> group = Group();
    const qsizetype count = group.size();
    const qsizetype self = group.indexOf(this);
    // Tries the other buttons from the nearest on, passing over disabled and hidden ones. k stops
    // short of count, so the search never comes back to this button; if no other qualifies, focus
    // and check stay as they are.
    for (qsizetype k = 1; k < count; ++k) {
        // Adding count * k keeps the left side of % from going negative. With three buttons, self
        // 0 and step -1, k = 1 gives (0 - 1 + 3) % 3 = 2, the last button, and k = 2 gives (0 - 2
        // + 6) % 3 = 1.
        RadioButtonControl* next = group[(self + step * k + count * k) % count];
        if (next->isEnabled() && !next->isHidden()) {
            next->setFocus(Qt::TabFocusReason);
            // click() runs nextCheckState and emits clicked, so the parent is notified as for a
            // mouse click.
            next->click();
            break;
        }
    }
    // Accepted even when no button was found, so the arrow key does not go on to the parent
    // widget.
    event->accept();
}

CheckBoxControl::CheckBoxControl(QWidget* parent) : QCheckBox(parent)
{
    NotifyClicks(this);
}

bool CheckBoxControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return HandleCheck(this, message, wParam, result)
           || m_text.Handle(message, wParam, lParam, result, [this](const QString& text) { ShowText(this, text); });
}

GroupBoxControl::GroupBoxControl(QWidget* parent) : QGroupBox(parent) {}

bool GroupBoxControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return m_text.Handle(message, wParam, lParam, result, [this](const QString& text) {
        setTitle(text);
        setAccessibleName(AfxAccessibleName(text));
    });
}
