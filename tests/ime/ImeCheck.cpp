// SPDX-License-Identifier: MIT
// Opens the real edit dialog and prints, as UTF-8 lines, what reaches its two fields: focus, keys,
// input method composition and commits, texts, and each field's input method status once its focus
// handler has run. run-ime-check.sh types into it through a real input method; Return on OK ends it.
#include "CEditEntryDlg.h"
#include "CWnd.h"
#include "Cp932.h"
#include "ImeControl.h"
#include "InputMethodSwitch.h"
#include "KolvarResources.h"
#include "ModalHook.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

namespace {

// Flushed line by line, so that a reader on a pipe sees each event while the dialog is still open.
void Out(const QString& line)
{
    std::fputs((line + "\n").toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Null for any object that is not a line edit with a CWnd and one of the two control IDs. The
// watcher relies on this to pass over all other objects.
const char* FieldName(QObject* object)
{
    auto* widget = qobject_cast<QLineEdit*>(object);
    const CWnd* field = widget ? CWnd::FromWidget(widget) : nullptr;
    if (!field)
        return nullptr;
    switch (field->GetDlgCtrlID()) {
    case IDC_ENTRY_NAME: return "name";
    case IDC_ENTRY_TEL: return "number";
    default: return nullptr;
    }
}

// Puts three views side by side: whether the field's window counts as open, whether the widget
// itself answers that it takes an input method, and what the switch reports. "none" means the
// switch is there but gives no state.
QString Status(QWidget* field)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QApplication::sendEvent(field, &query);
    const CWnd* wnd = CWnd::FromWidget(field);
    const BOOL open = IsImeOpen(wnd ? wnd->GetSafeHwnd() : nullptr);
    QString status = QString("open=%1 takes-input-method=%2").arg(open).arg(query.value(Qt::ImEnabled).toBool());
    if (InputMethodSwitch* inputSwitch = AfxGetInputMethodSwitch()) {
        const std::optional<bool> active = inputSwitch->IsActive();
        status += QString(" fcitx5=%1").arg(active ? (*active ? "on" : "off") : "none");
    } else {
        status += " fcitx5=not-on-the-bus";
    }
    return status;
}

// The length is passed along, so bytes after a NUL are printed too. "AB" gives "41 42".
QString Hex(const CString& bytes)
{
    return QByteArray(bytes.GetString(), bytes.GetLength()).toHex(' ');
}

// Watches every event on its way to the two fields.
class FieldWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The filter sits on the application and sees the events of every object, so the name is
        // asked for first: only a QLineEdit has one, which makes the cast below valid.
        const char* name = FieldName(object);
        if (!name)
            return false;
        auto* field = static_cast<QLineEdit*>(object);
        switch (event->type()) {
        case QEvent::FocusIn:
            // The dialog's focus handler runs with the event; the status is read once it has.
            QTimer::singleShot(0, field, [=] { Out(QString("focus-in %1: %2").arg(name, Status(field))); });
            break;
        case QEvent::FocusOut:
            Out(QString("focus-out %1").arg(name));
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            Out(QString("key to %1: 0x%2 [%3]").arg(name).arg(key->key(), 0, 16).arg(key->text()));
            // The filter runs before the field gets the key, so the status is read from the event
            // loop afterwards. The field is the timer's context, and Qt drops the call if the
            // field is gone by then.
            if (key->key() == Qt::Key_Zenkaku_Hankaku)
                QTimer::singleShot(0, field, [=] { Out(QString("after Zenkaku_Hankaku in %1: %2").arg(name, Status(field))); });
            break;
        }
        // One event can carry both a new composition and a commit. The three texts are filled in
        // by a single arg call, so a "%1" typed by the person is not taken for a placeholder.
        case QEvent::InputMethod: {
            const auto* input = static_cast<QInputMethodEvent*>(event);
            Out(QString("input method to %1: composing [%2] committed [%3]")
                    .arg(name, input->preeditString(), input->commitString()));
            break;
        }
        default:
            break;
        }
        // False lets the event go on to the field, so watching does not change what the dialog
        // does.
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    KolvarLoadResources();
    Out(QString("QT_IM_MODULE=%1, fcitx5 controller %2")
            .arg(qEnvironmentVariable("QT_IM_MODULE"), AfxGetInputMethodSwitch() ? "answers" : "does not answer"));
    FieldWatcher watcher;
    // Installed before the dialog is made, so that its first focus event is reported as well.
    application.installEventFilter(&watcher);

    CAccessPoint record;
    CEditEntryDlg dlg(&record);
    // Queued before DoModal, which does not return until the dialog has ended. From here on
    // textChanged reports each change of a field's text, whether by keys, a commit or the program.
    AfxQueueModalAction([](QWidget* dialog) {
        Out(QString("dialog shown: %1").arg(dialog->windowTitle()));
        const auto fields = dialog->findChildren<QLineEdit*>();
        for (QLineEdit* field : fields)
            QObject::connect(field, &QLineEdit::textChanged, field, [field] {
                Out(QString("text of %1: [%2]").arg(FieldName(field), field->text()));
            });
    });
    const int result = dlg.DoModal();
    // Each text is printed both as Unicode and as its stored bytes, so that a character changed in
    // the conversion shows up.
    Out(QString("dialog ended with %1; record name [%2] (%3), number [%4] (%5)")
            .arg(result == IDOK ? "OK" : "Cancel")
            .arg(cp932::ToUnicode(record.m_strName), Hex(record.m_strName), cp932::ToUnicode(record.m_strTel))
            .arg(Hex(record.m_strTel)));
    // The exit status is 0 only after OK, so a calling script can tell it from Cancel.
    return result == IDOK ? 0 : 1;
}
