// SPDX-License-Identifier: MIT
#include "DialogHelpers.h"

#include "CWnd.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QTest>
#include <QWidget>

// Works a dialog the way a person would. Controls are found by their id, keys and input method
// text reach them as events, and list lines are found by their exact text and clicked at their
// centre. What can't be found gives null, false or an empty list rather than a failure, so the
// calling test has to check the result.
QWidget* FindDlgItem(QWidget* dialog, int id)
{
    if (!dialog)
        return nullptr;
    // Children without a CWnd, such as a scroll area's viewport, are passed over; DlgCtrlIdOf
    // gives 0 for them, which would match a search for id 0.
    for (QWidget* child : dialog->findChildren<QWidget*>())
        if (CWnd::FromWidget(child) && DlgCtrlIdOf(child) == id)
            return child;
    return nullptr;
}

int DlgCtrlIdOf(const QWidget* widget)
{
    const CWnd* wnd = CWnd::FromWidget(widget);
    return wnd ? wnd->GetDlgCtrlID() : 0;
}

void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        // Qt's key codes for letters are the upper-case ASCII codes, so "a" is sent as Key_A with
        // the text "a". Other characters have no key here and arrive by their text alone.
        const Qt::Key key = ch.unicode() < 0x80 ? Qt::Key(QChar(ch).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(ch), Qt::NoModifier);
    }
}

void PasteText(QWidget* widget, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void CommitInputMethodText(QWidget* widget, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

namespace {
QListWidgetItem* LineShowing(QListWidget* list, const QString& text)
{
    const auto found = list ? list->findItems(text, Qt::MatchExactly) : QList<QListWidgetItem*>();
    return found.isEmpty() ? nullptr : found.first();
}

bool ClickLine(QWidget* dialog, int listId, const QString& text, bool twice)
{
    auto* list = DlgItem<QListWidget>(dialog, listId);
    QListWidgetItem* item = LineShowing(list, text);
    if (!item)
        return false;
    // Must come before the rectangle is read: that is in viewport coordinates, and a line scrolled
    // out of view would give a point outside it.
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    return true;
}
} // namespace

bool ClickListLine(QWidget* dialog, int listId, const QString& text)
{
    return ClickLine(dialog, listId, text, false);
}

bool DoubleClickListLine(QWidget* dialog, int listId, const QString& text)
{
    return ClickLine(dialog, listId, text, true);
}

QStringList ListLines(QWidget* dialog, int listId)
{
    QStringList lines;
    if (auto* list = DlgItem<QListWidget>(dialog, listId))
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    return lines;
}

void PressInputMethodToggleKey(QWidget* widget)
{
    // With a text of its own, since QTest knows no character for the key.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_Zenkaku_Hankaku, QString(), Qt::NoModifier);
}
