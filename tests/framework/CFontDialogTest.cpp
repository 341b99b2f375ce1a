// SPDX-License-Identifier: MIT
#include "CFontDialog.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "Translations.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstring>

namespace {

class FontDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        ASSERT_TRUE(AfxInstallTranslations());
    }
    // Fails the test if a queued answer was not used or a dialog came without one, then resets the
    // state shared with the tests that follow.
    void TearDown() override
    {
        EXPECT_FALSE(AfxHasQueuedModalActions());
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }
    // A negative height gives the character height in pixels. strncpy pads a short face name with
    // zeros, and stopping at LF_FACESIZE - 1 leaves the last byte free for the terminator.
    static LOGFONTA Description(const char* face, LONG height)
    {
        LOGFONTA lf;
        lf.lfHeight = height;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        return lf;
    }
};

TEST_F(FontDialogTest, StartsFromTheDescriptionShownInTheFaceThatStandsForIt)
{
    AfxInstallFontSubstitutes();
    const LOGFONTA start = Description("FixedSys", -19);
    SeenFontDialog seen;
    // A null family and size 0 cancel the dialog.
    AnswerNextFontDialog(QString(), 0, &seen);
    CFontDialog dlg(&start, CF_SCREENFONTS);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.native);
    // Both sides are resolved by Qt, so the test does not depend on which installed face stands
    // for FixedSys.
    EXPECT_EQ(seen.family, QFontInfo(QFont("FixedSys")).family());
    QFont expected("FixedSys");
    expected.setPixelSize(19);
    // The height of -19 means 19 pixels. Qt converts them to points for the expected value as
    // well, so the screen's resolution does not matter.
    EXPECT_EQ(seen.pointSize, QFontInfo(expected).pointSize());
    EXPECT_TRUE(seen.buttonTexts.contains(QString::fromUtf8("キャンセル")));
}

TEST_F(FontDialogTest, TheEffectsAreOfferedOnlyWhenAskedFor)
{
    const LOGFONTA start = Description("IPAGothic", -16);
    for (DWORD flags : {CF_SCREENFONTS, CF_SCREENFONTS | CF_EFFECTS}) {
        SCOPED_TRACE(flags);
        SeenFontDialog seen;
        AnswerNextFontDialog(QString(), 0, &seen);
        CFontDialog dlg(&start, flags);
        dlg.DoModal();
        EXPECT_EQ(seen.effectsShown, (flags & CF_EFFECTS) != 0);
    }
}

TEST_F(FontDialogTest, TheSampleBoxShowsTheSampleTextInTheChosenFont)
{
    const LOGFONTA start = Description("IPAGothic", -16);
    for (DWORD flags : {CF_SCREENFONTS, CF_SCREENFONTS | CF_EFFECTS}) {
        SCOPED_TRACE(flags);
        QString sample;
        int height = 0;
        int needed = 0;
        // Works on the dialog itself instead of giving a ready answer. Capturing by reference is
        // fine, because the action runs inside DoModal, while the variables still exist.
        AfxQueueModalAction([&](QWidget* dialog) {
            // The dialog has several line edits; the sample is the visible one placed directly in
            // a group box.
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
                if (qobject_cast<QGroupBox*>(edit->parentWidget()) && edit->isVisible()) {
                    sample = edit->text();
                    height = edit->height();
                    needed = edit->fontMetrics().height();
                }
            // Ends the modal loop, without which DoModal would not return.
            dialog->close();
        });
        CFontDialog dlg(&start, flags);
        dlg.DoModal();
        EXPECT_FALSE(sample.isEmpty());
        EXPECT_GE(height, needed);
    }
}

TEST_F(FontDialogTest, OkGivesTheChosenFontWithoutTheHiddenEffects)
{
    LOGFONTA start = Description("IPAGothic", -16);
    // Both effects are set at the start, but without CF_EFFECTS the user can neither see nor
    // remove them, so OK must give a font without them.
    start.lfUnderline = 1;
    start.lfStrikeOut = 1;
    AnswerNextFontDialog("IPAPGothic", 20);
    CFontDialog dlg(&start, CF_SCREENFONTS);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The structure points to the dialog's own copy, not to the caller's description.
    EXPECT_EQ(dlg.m_cf.lpLogFont, &dlg.m_lf);
    EXPECT_STREQ(dlg.m_lf.lfFaceName, "IPAPGothic");
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // Points become pixels at 72 points to the inch: at 96 dpi, 20 * 96 / 72 = 26.67 is rounded to
    // 27, giving a height of -27.
    EXPECT_EQ(dlg.m_lf.lfHeight, -LONG(qRound(20.0 * dpi / 72)));
    EXPECT_EQ(dlg.m_lf.lfUnderline, 0);
    EXPECT_EQ(dlg.m_lf.lfStrikeOut, 0);
}

TEST_F(FontDialogTest, CancelKeepsTheStartingDescription)
{
    const LOGFONTA start = Description("IPAGothic", -16);
    AnswerNextFontDialog(QString(), 0);
    CFontDialog dlg(&start, CF_SCREENFONTS);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Compares the descriptions in their byte form, not field by field.
    EXPECT_EQ(LogFontToBytes(dlg.m_lf), LogFontToBytes(start));
}

} // namespace
