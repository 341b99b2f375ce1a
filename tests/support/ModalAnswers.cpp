#include "ModalAnswers.h"

#include "ModalHook.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void ClickNextMessageBoxButton(QMessageBox::StandardButton button, SeenMessageBox* seen)
{
    AfxQueueModalAction([button, seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
            dialog->close();
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            for (QAbstractButton* b : box->findChildren<QDialogButtonBox*>().value(0)->buttons())
                seen->buttons << b->text();
            seen->defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        }
        QAbstractButton* target = box->button(button);
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            box->reject();
    });
}

void AnswerNextFileDialog(const QString& name, SeenFileDialog* seen)
{
    AfxQueueModalAction([name, seen](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) {
            dialog->close();
            return;
        }
        auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (seen) {
            seen->shown = true;
            seen->native = !files->testOption(QFileDialog::DontUseNativeDialog);
            seen->saving = files->acceptMode() == QFileDialog::AcceptSave;
            seen->nameFilters = files->nameFilters();
            seen->defaultSuffix = files->defaultSuffix();
            seen->proposedName = edit ? edit->text() : QString();
        }
        if (name.isEmpty() || !edit || !buttons) {
            if (buttons && buttons->button(QDialogButtonBox::Cancel))
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            else
                files->reject();
            return;
        }
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QPushButton* accept = buttons->button(QDialogButtonBox::Save);
        if (!accept)
            accept = buttons->button(QDialogButtonBox::Open);
        if (seen && accept)
            seen->acceptText = accept->text();
        QTest::mouseClick(accept, Qt::LeftButton);
    });
}
