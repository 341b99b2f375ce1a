// SPDX-License-Identifier: MIT
#include "ModalHook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <deque>

namespace {
std::deque<ModalAction>& Actions()
{
    static std::deque<ModalAction> actions;
    return actions;
}
bool g_testMode = false;
QStringList g_unanswered;
} // namespace

int AfxExecModal(QDialog* dialog)
{
    if (!Actions().empty()) {
        ModalAction action = std::move(Actions().front());
        Actions().pop_front();
        QTimer::singleShot(0, dialog, [dialog, action] {
            // The window system activates the new window through an event of its own: let it in
            // first, so that the action finds the focus where a person would.
            QCoreApplication::processEvents();
            action(dialog);
        });
    } else if (g_testMode) {
        QTimer::singleShot(0, dialog, [dialog] {
            g_unanswered << dialog->windowTitle();
            dialog->reject();
        });
    }
    return dialog->exec();
}

void AfxQueueModalAction(ModalAction action)
{
    Actions().push_back(std::move(action));
}

bool AfxHasQueuedModalActions()
{
    return !Actions().empty();
}

void AfxClearModalActions()
{
    Actions().clear();
}

void AfxSetModalTestMode(bool on)
{
    g_testMode = on;
}

QStringList AfxTakeUnansweredModals()
{
    QStringList out;
    out.swap(g_unanswered);
    return out;
}
