// SPDX-License-Identifier: MIT
// A window without a place of its own lands over its owner and on the screen, whatever its size.
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The place and size a window has before it is fitted; the name becomes the last part of the
// test's name.
struct FitCase {
    const char* name;
    QPoint place;
    QSize size;
};

class FitIntoScreenTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitIntoScreenTest, TheWindowEndsInsideTheAvailableScreen)
{
    QWidget window;
    window.move(GetParam().place);
    window.resize(GetParam().size);
    AfxFitIntoScreen(&window);
    const QRect area = window.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(window.geometry())) << window.geometry().x() << "," << window.geometry().y() << " "
                                                  << window.width() << "x" << window.height();
    // boundedTo takes the smaller width and the smaller height. On an area 800 high, 300x5000 must
    // become 300x800, while a window that already fits must keep its size.
    EXPECT_EQ(window.size(), GetParam().size.boundedTo(area.size()));
}

const FitCase kFitCases[] = {
    {"TallerThanTheScreen", {10, 10}, {300, 5000}},
    {"WiderThanTheScreen", {10, 10}, {5000, 200}},
    {"PastTheRightAndBottomEdges", {5000, 5000}, {300, 200}},
    {"BeforeTheLeftAndTopEdges", {-400, -300}, {300, 200}},
    {"AlreadyInside", {20, 30}, {100, 80}},
};
INSTANTIATE_TEST_SUITE_P(Cases, FitIntoScreenTest, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return info.param.name; });

TEST(CenterOverOwnerTest, TheWindowIsCentredOverItsOwnerUnlessThatLeavesTheScreen)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    QWidget window;
    window.resize(200, 100);
    AfxCenterOverOwner(&window, &owner);
    // The distance is the sum of the horizontal and vertical offsets, so 2 allows each centre to
    // be one pixel off through the rounding of halves.
    EXPECT_LE((window.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);

    const QRect area = owner.screen()->availableGeometry();
    // Only the owner's first 50 pixels or so each way stay on the area. Its centre is then about
    // 150 pixels past the right edge and 100 past the bottom, so plain centring would put the
    // 200x100 window wholly outside.
    owner.move(area.right() - 50, area.bottom() - 50);
    AfxCenterOverOwner(&window, &owner);
    EXPECT_TRUE(area.contains(window.frameGeometry()));
}

} // namespace
