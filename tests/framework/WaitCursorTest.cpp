// SPDX-License-Identifier: MIT
#include "CWinApp.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

bool WaitCursorShown()
{
    // Qt gives null when no override cursor is set, so the pointer is tested before the shape.
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursorTest, TheApplicationsPairIsCountedAndAGuardTakesPartInIt)
{
    CWinApp app(Sjis("ポルメナ"));
    app.BeginWaitCursor();
    {
        const CWaitCursor wait;
        // By the counting expected here, the Begin before the guard makes one, the guard two and
        // this Begin three. The End below leaves two, the guard's end one, and the last End none.
        app.BeginWaitCursor();
        EXPECT_TRUE(WaitCursorShown());
        app.EndWaitCursor();
        EXPECT_TRUE(WaitCursorShown());
    }
    // The guard's end leaves the application's first Begin standing.
    EXPECT_TRUE(WaitCursorShown());
    app.EndWaitCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, AGuardEndsTheWaitCursorWhenAnExceptionLeavesItsScope)
{
    CWinApp app(Sjis("ポルメナ"));
    // Unwinding destroys the guard before EXPECT_THROW catches the exception, so the null check
    // below sees what its destructor left behind.
    EXPECT_THROW(
        {
            const CWaitCursor wait;
            ASSERT_TRUE(WaitCursorShown());
            throw std::runtime_error("failed");
        },
        std::runtime_error);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
