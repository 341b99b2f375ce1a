#include "ModalAnswers.h"

#include "ModalHook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Keys as a keyboard sends them; a character without a key of its own comes with its text, the
// way a keyboard layout or an input method delivers it.
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
} // namespace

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
            seen->buttons = box->standardButtons();
            for (QAbstractButton* b : box->buttons())
                seen->buttonTexts << b->text();
            seen->defaultButton = box->standardButton(box->defaultButton());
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
        // A person's dialog is the active window, and they click into the field: the dialog follows
        // the typing (and forgets a file selected in its list) only while the field has focus.
        QApplication::setActiveWindow(files);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        TypeText(edit, name);
        QPushButton* accept = buttons->button(QDialogButtonBox::Save);
        if (!accept)
            accept = buttons->button(QDialogButtonBox::Open);
        if (seen && accept)
            seen->acceptText = accept->text();
        QTest::mouseClick(accept, Qt::LeftButton);
    });
}
