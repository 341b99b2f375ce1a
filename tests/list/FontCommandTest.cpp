// SPDX-License-Identifier: MIT
#include "CKolvarView.h"
#include "CWinApp.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QFontInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace {

// Runs the font command on a list view and checks the view's font against the value kept in the
// profile. Start creates the view, which takes up a stored font. ChooseFont queues the dialog's
// answer before it sends the command, since the dialog runs inside that call. StoredFont and
// ListFont return the two sides as bytes that can be compared. The profile outlives End within a
// test, so a second Start sees what the next run of the program would.
class FontCommandTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        m_app.SetRegistryKey("Morvel");
        m_parent.resize(500, 300);
    }
    void TearDown() override
    {
        // The view goes before the checks, so a dialog raised while it closes is counted, and
        // before m_parent, which is destroyed after TearDown.
        if (m_view)
            m_view->DestroyWindow();
        // Both checks come before the clearing below, which would otherwise drop an answer that no
        // dialog took.
        EXPECT_FALSE(AfxHasQueuedModalActions());
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }

    // A view as the program starts it: created, then its first initial update.
    void Start()
    {
        m_view = new CKolvarView;
        ASSERT_TRUE(m_view->Create(&m_parent, CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 500, 300);
        m_view->OnInitialUpdate();
    }
    void End()
    {
        m_view->DestroyWindow();
        // Keeps TearDown from destroying the window a second time.
        m_view = nullptr;
    }
    void ChooseFont(const QString& family, int pointSize, SeenFontDialog* seen = nullptr)
    {
        AnswerNextFontDialog(family, pointSize, seen);
        m_view->SendMessage(WM_COMMAND, ID_SET_FONT);
    }
    std::optional<QByteArray> StoredFont() const
    {
        // Read through a separate Profile rather than m_app; the result holds no value when
        // nothing was stored.
        return Profile("Morvel", QString::fromUtf8("ポルメナ")).GetBinary("Settings", "FontData");
    }
    void StoreFont(const char* face, LONG height)
    {
        LOGFONTA lf;
        lf.lfHeight = height;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        const QByteArray image = LogFontToBytes(lf);
        m_app.WriteProfileBinary("Settings", "FontData", reinterpret_cast<const BYTE*>(image.constData()),
                                 UINT(image.size()));
    }
    // The description of the font the list holds now.
    QByteArray ListFont()
    {
        LOGFONTA lf;
        // A failed or short read gives an empty array, which can't equal a stored value of 60
        // bytes.
        if (GetObjectA(reinterpret_cast<HFONT>(m_view->SendMessage(WM_GETFONT)), sizeof lf, &lf) != sizeof lf)
            return {};
        return LogFontToBytes(lf);
    }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }

    TestEnvironment m_env;
    CWinApp m_app;
    QWidget m_parent;
    CKolvarView* m_view = nullptr;
};

TEST_F(FontCommandTest, TheDialogStartsFromTheListsFont)
{
    Start();
    SeenFontDialog seen;
    ChooseFont(QString(), 0, &seen);
    ASSERT_TRUE(seen.shown);
    // QFontInfo names the family really in use, which can differ from the one the font asks for.
    EXPECT_EQ(seen.family, QFontInfo(Table()->font()).family());
    EXPECT_EQ(seen.pointSize, 14);
    EXPECT_FALSE(seen.effectsShown);
}

TEST_F(FontCommandTest, CancelLeavesTheFontAndTheStoredValueAsTheyWere)
{
    // The case without a stored font must run first: the profile lasts for the whole test, so a
    // value written by StoreFont would still be there.
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored)
            StoreFont("IPAGothic", -17);
        Start();
        const QFont before = Table()->font();
        const QByteArray description = ListFont();
        const auto value = StoredFont();
        ChooseFont(QString(), 0);
        EXPECT_EQ(Table()->font(), before);
        EXPECT_EQ(ListFont(), description);
        // Two absent values compare equal, so in the first round Cancel must not write a default
        // either.
        EXPECT_EQ(StoredFont(), value);
        End();
    }
}

TEST_F(FontCommandTest, TheChosenFontShowsAtOnceAndIsStoredAsSixtyBytesThatTheNextStartApplies)
{
    Start();
    ChooseFont("IPAPGothic", 20);
    EXPECT_EQ(QFontInfo(Table()->font()).family(), QString("IPAPGothic"));
    EXPECT_EQ(QFontInfo(Table()->font()).pointSize(), 20);
    const auto value = StoredFont();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->size(), 60);
    EXPECT_EQ(ListFont(), *value);
    const QFont chosen = Table()->font();

    // A later New or Open, and the next start, read the value back unchanged.
    m_view->OnInitialUpdate();
    EXPECT_EQ(ListFont(), *value);
    EXPECT_EQ(Table()->font(), chosen);
    End();
    Start();
    EXPECT_EQ(ListFont(), *value);
    EXPECT_EQ(Table()->font(), chosen);
    EXPECT_EQ(StoredFont(), value);
}

// OK on the dialog as it opens keeps the size and face; the fields left at 0 ("any weight", "any
// character set") come back as the font the dialog gave, and from then on OK changes nothing.
TEST_F(FontCommandTest, OkOnTheFontTheDialogOpensWithKeepsItsSizeAndFace)
{
    // Negative heights measure the character, not the cell. At 96 dots per inch -17 is 12.75
    // points; rounded to 13 points that is 17.33 pixels, so the height still comes back as -17.
    for (LONG height : {-13, -17, -20, -27}) {
        SCOPED_TRACE(height);
        StoreFont("IPAPGothic", height);
        Start();
        ChooseFont(QString::fromUtf8("IPAPGothic"), 0);
        const auto first = StoredFont();
        ASSERT_TRUE(first && first->size() == 60);
        LOGFONTA lf;
        ASSERT_TRUE(LogFontFromBytes(*first, lf));
        EXPECT_EQ(lf.lfHeight, height);
        EXPECT_STREQ(lf.lfFaceName, "IPAPGothic");

        ChooseFont(QString::fromUtf8("IPAPGothic"), 0);
        EXPECT_EQ(StoredFont(), first);
        End();
    }
}

TEST_F(FontCommandTest, AMuchLargerFontLeavesTheColumnWidthsAlone)
{
    Start();
    m_parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
    CListCtrl& list = m_view->GetListCtrl();
    const int widths[] = {list.GetColumnWidth(0), list.GetColumnWidth(1)};
    const int rowHeight = Table()->verticalHeader()->defaultSectionSize();
    ChooseFont("IPAGothic", 48);
    EXPECT_EQ(list.GetColumnWidth(0), widths[0]);
    EXPECT_EQ(list.GetColumnWidth(1), widths[1]);
    // Shows that the large font did reach the rows; without this, equal widths could also mean
    // that the command did nothing.
    EXPECT_GT(Table()->verticalHeader()->defaultSectionSize(), 2 * rowHeight);
}

} // namespace
