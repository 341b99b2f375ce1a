// SPDX-License-Identifier: MIT
#pragma once
// Every modal dialog and message box of the program runs through AfxExecModal, so that a test can act
// on the next one once it is shown (type, click a button) the way a person would, with no sleeping.
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

using ModalAction = std::function<void(QWidget* dialog)>;

// Runs the dialog modally; returns what exec() returns.
int AfxExecModal(QDialog* dialog);

// Tests: the action runs on the next modal dialog once it is shown; actions queue up in order.
void AfxQueueModalAction(ModalAction action);
bool AfxHasQueuedModalActions();
void AfxClearModalActions();

// Tests: a modal dialog with no action queued is rejected at once instead of waiting for a person,
// and its title is recorded.
void AfxSetModalTestMode(bool on);
QStringList AfxTakeUnansweredModals();
