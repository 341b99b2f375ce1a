// SPDX-License-Identifier: MIT
#include "ModalAnswers.h"

#include "FileDetailsModel.h"
#include "ModalHook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {
// Keys as a keyboard sends them; a character without a key of its own comes with its text, the
// way a keyboard layout or an input method delivers it.
void TypeText(QWidget* widget, const QString& text)
{
    // Goes by UTF-16 unit, so a character beyond U+FFFF arrives as two events, one for each
    // surrogate.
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
    // Only queues the answer and returns; the lambda runs later with the dialog, so it holds
    // copies of button and the pointer.
    AfxQueueModalAction([button, seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        // A dialog of another kind is closed so that it does not wait for an answer; seen->shown
        // then stays false, which tells the test.
        if (!box) {
            dialog->close();
            return;
        }
        // Recorded before the click, while the box still stands as the person would see it.
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
            for (QAbstractButton* b : box->buttons())
                seen->buttonTexts << b->text();
            // NoButton when the default is not a standard button.
            seen->defaultButton = box->standardButton(box->defaultButton());
        }
        // Null when the box does not offer that button; the box is then rejected, so that it still
        // ends.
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
        // These are the object names of the controls inside Qt's own file dialog. Either lookup
        // may give null, which leads to the cancel path below.
        auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = files->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (seen) {
            seen->shown = true;
            seen->native = !files->testOption(QFileDialog::DontUseNativeDialog);
            seen->saving = files->acceptMode() == QFileDialog::AcceptSave;
            seen->nameFilters = files->nameFilters();
            seen->defaultSuffix = files->defaultSuffix();
            // Read before any typing, so it is the name the program proposed.
            seen->proposedName = edit ? edit->text() : QString();
            seen->localizedDetails = qobject_cast<FileDetailsModel*>(files->proxyModel()) != nullptr;
        }
        // Without a name to type, or a control to use, the dialog is cancelled, by its button if
        // it has one.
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
        // Selects the proposed name so that typing replaces it instead of adding to it.
        edit->selectAll();
        TypeText(edit, name);
        // The accept button is Save or Open depending on the dialog's mode, so both are tried.
        QPushButton* accept = buttons->button(QDialogButtonBox::Save);
        if (!accept)
            accept = buttons->button(QDialogButtonBox::Open);
        // Read after the typing, so it is the label shown for the typed name; it stays empty when
        // the dialog is cancelled.
        if (seen && accept)
            seen->acceptText = accept->text();
        QTest::mouseClick(accept, Qt::LeftButton);
    });
}

void AnswerNextFontDialog(const QString& family, int pointSize, SeenFontDialog* seen)
{
    AfxQueueModalAction([family, pointSize, seen](QWidget* dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(dialog);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!fonts || !buttons) {
            dialog->close();
            return;
        }
        // The labels come in the order family, style, size; each names the control it stands for.
        const QList<QLabel*> labels = fonts->findChildren<QLabel*>();
        // At least three labels are needed, since index 2 is read for the size. A missing or
        // different buddy gives null and ends in Cancel.
        auto* familyList = labels.size() > 2 ? qobject_cast<QListView*>(labels[0]->buddy()) : nullptr;
        auto* sizeEdit = labels.size() > 2 ? qobject_cast<QLineEdit*>(labels[2]->buddy()) : nullptr;
        if (seen) {
            seen->shown = true;
            seen->native = !fonts->testOption(QFontDialog::DontUseNativeDialog);
            // Without a current row the index is invalid and the family comes out empty.
            seen->family = familyList ? familyList->currentIndex().data().toString() : QString();
            // Text that is not a whole number gives 0.
            seen->pointSize = sizeEdit ? sizeEdit->text().toInt() : 0;
            // One visible check box is enough. isVisibleTo asks about hiding below the dialog,
            // whatever the state of the dialog itself.
            for (QCheckBox* box : fonts->findChildren<QCheckBox*>())
                seen->effectsShown = seen->effectsShown || box->isVisibleTo(fonts);
            for (QAbstractButton* b : buttons->buttons())
                seen->buttonTexts << b->text();
        }
        if (family.isEmpty() || !familyList || !sizeEdit) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        // Searches from the first row for at most one exact match. A family not in the list gives
        // none, and OK is then clicked with the family unchanged.
        const QModelIndexList found =
            familyList->model()->match(familyList->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            // The row must be scrolled into view first, or its rectangle could lie outside the
            // viewport and the click would miss it.
            familyList->scrollTo(found.first());
            QTest::mouseClick(familyList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              familyList->visualRect(found.first()).center());
        }
        // The size comes after the family, so the typed value is the last change before OK. With 0
        // or less the dialog keeps its own size.
        if (pointSize > 0) {
            QTest::mouseClick(sizeEdit, Qt::LeftButton);
            sizeEdit->selectAll();
            TypeText(sizeEdit, QString::number(pointSize));
        }
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}
