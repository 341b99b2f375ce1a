// SPDX-License-Identifier: MIT
#include "StaticControl.h"

#include "AccessibleName.h"
#include "Cp932.h"
#include "Resources.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>

namespace {
// The low bits of a static control's style say its kind.
constexpr DWORD kTypeMask = 0x1F;

// The text as the original platform draws it without a mnemonic target: "&&" is one '&', a single
// '&' only marks the next character.
QString WithoutMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&File" becomes "File" and "A && B" becomes "A & B"; an '&' at the very end has nothing
        // to mark and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}
} // namespace

StaticControl::StaticControl(QWidget* parent, DWORD style)
    : QLabel(parent), m_prefix((style & SS_NOPREFIX) == 0), m_sunken((style & SS_SUNKEN) != 0)
{
    // Text that looks like markup is shown as it is written.
    setTextFormat(Qt::PlainText);
    setAlignment(((style & kTypeMask) == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    if (m_sunken)
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

// Widens an unframed label of one line to its text, up to maxWidth, and never narrows it. A height
// of two lines or more is taken as room for wrapped text and left alone.
void StaticControl::FitText(int maxWidth)
{
    if (m_sunken || text().isEmpty() || height() >= 2 * fontMetrics().height())
        return;
    const int needed = std::min(sizeHint().width(), maxWidth);
    if (needed <= width())
        return;
    const int grow = needed - width();
    // A right-aligned text keeps its right edge: at x 50, growing from 80 to 90 moves it to x 40.
    // At the parent's left edge x stops at 0.
    if (alignment() & Qt::AlignRight)
        setGeometry(std::max(0, x() - grow), y(), needed, height());
    else
        setGeometry(x(), y(), needed, height());
}

void StaticControl::FitHeight()
{
    // A framed label is fitted even while empty, since its frame shows.
    if (text().isEmpty() && !m_sunken)
        return;
    if (!pixmap().isNull() || height() >= 2 * fontMetrics().height())
        return;
    // The label indents a framed text at its top as well as at its side.
    const int needed = fontMetrics().height() + 2 * (frameWidth() + margin()) + Indentation();
    if (height() < needed)
        resize(width(), needed);
}

int StaticControl::Indentation() const
{
    // The label indents a framed text by half an x, at the edges its alignment points to.
    if (indent() >= 0)
        return indent();
    return frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 : 0;
}

// Both Shortened() and paintEvent() measure by this rectangle, so the decision to shorten and the
// drawn text agree.
QRect StaticControl::TextRect() const
{
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (alignment() & Qt::AlignRight)
        room.setRight(room.right() - Indentation());
    else
        room.setLeft(room.left() + Indentation());
    room.setTop(room.top() + Indentation());
    return room;
}

bool StaticControl::Shortened() const
{
    return m_sunken && fontMetrics().horizontalAdvance(text()) > TextRect().width();
}

void StaticControl::UpdateToolTip()
{
    // Only framed labels have their tooltip managed here; one set on another label survives.
    if (m_sunken)
        setToolTip(Shortened() ? text() : QString());
}

void StaticControl::paintEvent(QPaintEvent* event)
{
    if (!Shortened()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped for a shortened text, so the frame has to be drawn here.
    drawFrame(&painter);
    const QRect room = TextRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

void StaticControl::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A new width can decide anew whether the text fits.
    UpdateToolTip();
}

void StaticControl::SetBuddyControl(QWidget* buddy)
{
    setBuddy(buddy);
    // The text is shown again because the buddy decides its form: with one, QLabel gets the '&'
    // and underlines the mnemonic; without one, the '&' is taken out first.
    ShowText(cp932::ToUnicode(m_text.Bytes()));
}

void StaticControl::ShowImage(const char* path, QSize size)
{
    // With no path or no loadable image the label keeps what it shows, as setting a null pixmap
    // would clear it.
    const QPixmap image = path ? QIcon(QString::fromUtf8(path)).pixmap(size) : QPixmap();
    if (!image.isNull())
        setPixmap(image);
}

void StaticControl::NameControl(QWidget* control)
{
    // Remembered so that ShowText() can rename the control when this label's text changes.
    m_named << control;
    if (auto* value = qobject_cast<StaticControl*>(control)) {
        // A static control named by this one counts as a value: its name is the label's, so its
        // own text goes into the description.
        value->m_value = true;
        value->setAccessibleDescription(value->m_shown);
    }
    control->setAccessibleName(LabelName());
}

// With prefixes off, "R&D" is passed on as "R&&D", which the name turns back into "R&D".
QString StaticControl::LabelName() const
{
    // Without prefix processing an '&' is a character of the text.
    return AfxAccessibleName(m_prefix ? m_shown : QString(m_shown).replace(u'&', QStringLiteral("&&")));
}

void StaticControl::ShowText(const QString& text)
{
    // m_shown keeps the mnemonics that setText() may lose, and must be set before LabelName()
    // reads it below.
    m_shown = text;
    setText(m_prefix && !buddy() ? WithoutMnemonics(text) : text);
    UpdateToolTip();
    if (m_value)
        setAccessibleDescription(text);
    for (QWidget* control : m_named)
        control->setAccessibleName(LabelName());
}

bool StaticControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return m_text.Handle(message, wParam, lParam, result, [this](const QString& text) { ShowText(text); });
}
