// SPDX-License-Identifier: MIT
#include "CAboutDlg.h"
#include "DialogHelpers.h"
#include "DialogUnits.h"
#include "ModalHook.h"
#include "Resources.h"
#include "resource.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(CAboutDlgTest, ShowsNameVersionAndIconsAndEndsWithOk)
{
    AfxSetModalTestMode(true);
    // Queued before DoModal, which does not return until the dialog ends. The click on OK at the
    // end of the action is what lets it return.
    AfxQueueModalAction([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
        const DialogUnits units = DialogUnits::ForFont(dialog->font());
        // Dialog units follow the font, so 163 by 61 units are converted with the dialog's own
        // font and not with a fixed pixel size.
        EXPECT_EQ(dialog->size(), QSize(units.ToPixelsX(163), units.ToPixelsY(61)));

        // The version text is the one static control with text; the two icons have none.
        QList<QLabel*> icons;
        QLabel* version = nullptr;
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                icons << label;
            else
                version = label;
        }
        ASSERT_TRUE(version);
        EXPECT_EQ(version->text(), QString::fromUtf8("ポルメナ Version 2.0"));
        EXPECT_TRUE(version->alignment() & Qt::AlignRight);
        ASSERT_EQ(icons.size(), 2);
        // The first icon must stand above the second; the index chosen for each icon id below
        // relies on this order.
        EXPECT_LT(icons[0]->y(), icons[1]->y());
        EXPECT_LT(icons[0]->x() + icons[0]->width(), version->x() + version->width());
        // The images come with the resources; until they are there, the icons show nothing.
        for (UINT id : {IDI_KOLVAR, IDI_ABOUT2}) {
            const char* image = AfxFindIcon(id);
            const QLabel* icon = icons[id == IDI_KOLVAR ? 0 : 1];
            // An icon must be empty exactly when its id has no image name or the named file does
            // not exist, so the check holds with and without the images.
            EXPECT_EQ(icon->pixmap().isNull(), !(image && QFile::exists(QString::fromUtf8(image))));
        }

        auto* ok = DlgItem<QPushButton>(dialog, IDOK);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(QApplication::focusWidget(), ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    CAboutDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // No second dialog or message box may have come up without an answer.
    EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
    // The mode outlives this test, so it is switched off for those that follow.
    AfxSetModalTestMode(false);
}

} // namespace
