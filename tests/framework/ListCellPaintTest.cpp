// SPDX-License-Identifier: MIT
// The cells draw their texts from glyphs kept from the first layout. What they show must be, pixel
// for pixel, what Qt's own static text draws from the same text and font, in every kind of cell.
#include "CFont.h"
#include "CListView.h"
#include "ListViewModel.h"
#include "MessageQueue.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Paints one list twice, first with its own delegate and then with a reference delegate built on
// QStaticText, and requires equal images. The rows below supply the texts, which the list view
// fetches by callback using the item data as row index. For each case Open builds a view with the
// font, columns and states, Shots takes pictures at normal and double pixel density, and Close
// tears the view down. The pictures of the list's own delegate must be taken before the reference
// is installed.
struct Row {
    const char* name;
    const char* number;
};

// Names in the list's own font and in faces that lack the Japanese characters, numbers cut by a
// narrow column.
const std::vector<Row> kRows = {
    {"ABCDEFGHIJ", "0123456789"},
    {"日本ﾃﾚﾎﾝ", "03-1234-5678"},
    {"東京ｱｸｾｽ", "0120-000-000-0000-0000"},
    {"ab 漢字 cd", "+81 (3) 1234"},
    {"Ωα АБ", "9"},
};

class BookListView : public CListView {
public:
    // lParam is the index into kRows that Open stored in the item, so it must stay below the
    // number of rows.
    void OnGetDispInfo(NMHDR* header, LRESULT*)
    {
        // The notification header is the first member of the larger structure, which makes this
        // cast valid.
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(header)->item;
        const Row& row = kRows[std::size_t(item.lParam)];
        const CString text = Sjis(item.iSubItem == 0 ? row.name : row.number);
        // Copies at most cchTextMax - 1 characters and ends the buffer with a zero.
        qstrncpy(item.pszText, text.GetString(), std::size_t(item.cchTextMax));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BookListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
END_MESSAGE_MAP()

// The cells as Qt's static text draws them: the style's background, then the text laid out by
// QStaticText, in the same place.
class StaticTextCells : public QStyledItemDelegate {
public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Selection and focus as Qt reports them are dropped. The selected state is taken from the
        // model's item flags instead, and a focus mark is not drawn.
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (index.data(ListViewModel::StateRole).toUInt() & LVIS_SELECTED)
            cell.state |= QStyle::State_Selected;
        const QString text = cell.text;
        // With the text emptied the style draws only the background; the text follows below, laid
        // out by QStaticText.
        cell.text.clear();
        QStyle* style = cell.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        // The inset must match the one the list's own delegate uses, or each text would be shifted
        // sideways.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        if (text.isEmpty() || area.width() <= 0)
            return;
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        // Lays the text out in the cell's font, so that size() below measures that font. It has to
        // be repeated after setText, which discards the layout.
        line.prepare(QTransform(), cell.font);
        if (line.size().width() > area.width() && cell.textElideMode != Qt::ElideNone) {
            line.setText(cell.fontMetrics.elidedText(text, cell.textElideMode, area.width()));
            line.prepare(QTransform(), cell.font);
        }
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignHorizontal_Mask;
        qreal x = area.left();
        // QRect::right() is the last pixel inside the area, hence the + 1. With left 3 and width
        // 100 it is 102, the edge is 103, and a text 40 wide starts at 63.
        if (horizontal & Qt::AlignRight)
            x = area.right() + 1 - line.size().width();
        else if (horizontal & Qt::AlignHCenter)
            x = area.left() + (area.width() - line.size().width()) / 2;
        // A text taller than the cell gives a negative offset, and the clip below cuts it evenly
        // at top and bottom.
        const qreal y = area.top() + (area.height() - line.size().height()) / 2;
        QPalette::ColorGroup group = QPalette::Disabled;
        if (cell.state & QStyle::State_Enabled)
            group = (cell.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
        painter->save();
        // Keeps a text that is too wide from running into the next cell; restore lifts the clip
        // again.
        painter->setClipRect(area);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->drawStaticText(QPointF(x, y), line);
        painter->restore();
    }
};

// With a null face the height, weight and style flags are ignored, because Open then sets no font.
struct Case {
    const char* what;
    const char* face; // nullptr: the list's own font
    int height;
    LONG weight;
    bool italic;
    bool underline;
    bool strikeOut;
    int numberWidth;
    int numberFormat;
    bool enabled;
};

class ListCellPaintTest : public ::testing::Test {
protected:
    // Also runs after a failed assertion in the middle of a case. After a normal end it finds no
    // view left and only repeats harmless steps.
    void TearDown() override { Close(); }

    // A list of the rows above in the case's font and columns; the first three rows selected,
    // focused, and both.
    void Open(const Case& c)
    {
        m_parent.resize(360, 200);
        m_view = new BookListView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 360, 200);
        if (c.face) {
            LOGFONTA lf{};
            // A negative height asks for the height of the characters, without the internal
            // leading of the cell.
            lf.lfHeight = -c.height;
            lf.lfWeight = c.weight;
            lf.lfItalic = c.italic;
            lf.lfUnderline = c.underline;
            lf.lfStrikeOut = c.strikeOut;
            std::strcpy(lf.lfFaceName, c.face);
            ASSERT_TRUE(m_font.CreateFontIndirect(&lf));
            m_view->SetFont(&m_font);
        }
        List().InsertColumn(0, "Name", LVCFMT_LEFT, 110);
        List().InsertColumn(1, "Tel", c.numberFormat, c.numberWidth);
        for (std::size_t i = 0; i < kRows.size(); ++i) {
            LVITEM item;
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = int(i);
            // The item stores no text; it is fetched through OnGetDispInfo when needed.
            item.pszText = LPSTR_TEXTCALLBACK;
            item.lParam = LPARAM(i);
            List().InsertItem(&item);
        }
        List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        List().SetItemState(1, LVIS_FOCUSED, LVIS_FOCUSED);
        List().SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_view->EnableWindow(c.enabled);
        // Inserted items reach the Qt model only when the queue is drained, so this comes before
        // the window is shown and painted.
        AfxDrainMessages();
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    }
    // The order matters: the view goes first, then its pending messages, and only then the font it
    // was drawing with.
    void Close()
    {
        if (m_view)
            m_view->DestroyWindow();
        m_view = nullptr;
        AfxDrainMessages();
        m_font.DeleteObject();
    }

    CListCtrl& List() { return m_view->GetListCtrl(); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }

    // The list's rows as they paint on the screen, and at twice the pixel density.
    std::vector<QImage> Shots()
    {
        QWidget* viewport = Table()->viewport();
        // Twice the pixels with a ratio of 2 keep the logical size: a viewport of 300 x 150 is
        // painted into 600 x 300 pixels.
        QImage dense(viewport->size() * 2, QImage::Format_ARGB32_Premultiplied);
        dense.setDevicePixelRatio(2);
        // A new QImage holds undefined pixels, and any the paint left alone would make equal
        // pictures differ.
        dense.fill(Qt::black);
        viewport->render(&dense);
        return {viewport->grab().toImage(), dense};
    }

    QWidget m_parent;
    BookListView* m_view = nullptr;
    CFont m_font;
};

TEST_F(ListCellPaintTest, CellsShowTheSamePixelsAsQtsStaticText)
{
    // The cases vary one property at a time and then several together. Widths such as 70 and 90
    // force long numbers to be cut, and the odd width 97 makes centring land on fractions.
    const Case cases[] = {
        {"the list's own font", nullptr, 0, 0, false, false, false, 160, LVCFMT_LEFT, true},
        {"numbers cut by a narrow column", nullptr, 0, 0, false, false, false, 70, LVCFMT_LEFT, true},
        {"a face without Japanese", "DejaVu Sans", 15, 400, false, false, false, 160, LVCFMT_LEFT, true},
        {"bold", "DejaVu Sans", 15, 700, false, false, false, 160, LVCFMT_LEFT, true},
        {"italic", "DejaVu Serif", 15, 400, true, false, false, 160, LVCFMT_LEFT, true},
        {"underlined, cut", "DejaVu Sans", 15, 400, false, true, false, 90, LVCFMT_LEFT, true},
        {"struck out", "IPAGothic", 17, 400, false, false, true, 160, LVCFMT_LEFT, true},
        {"all at once, right-aligned", "DejaVu Sans", 13, 700, true, true, true, 120, LVCFMT_RIGHT, true},
        {"centred, odd size", "Nimbus Sans", 11, 400, false, true, false, 97, LVCFMT_CENTER, true},
        {"disabled", "DejaVu Sans", 15, 400, false, false, false, 160, LVCFMT_LEFT, false},
    };
    StaticTextCells reference;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c);
        // setItemDelegate does not take ownership. The list's own delegate is kept here to be put
        // back, and the reference lives on the stack beyond the loop.
        QAbstractItemDelegate* cells = Table()->itemDelegate();
        const std::vector<QImage> shown = Shots();
        Table()->setItemDelegate(&reference);
        const std::vector<QImage> expected = Shots();
        Table()->setItemDelegate(cells);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "screen" : "twice the pixel density");
            EXPECT_TRUE(shown[i] == expected[i]);
        }
        // Each case starts with a new view on the same parent, so nothing kept for one font can
        // serve the next.
        Close();
    }
}

} // namespace
