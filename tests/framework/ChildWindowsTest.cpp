// SPDX-License-Identifier: MIT
#include "CWnd.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A window with an id, made inside a given widget.
class IdWindow : public CWnd {
public:
    IdWindow(int id, QWidget* parent)
    {
        Attach(new QWidget(parent));
        SetDlgCtrlID(id);
    }
};

// 1 holds 11; 2 sits inside a widget that has no object and holds 21; 3 has nothing inside.
struct ChildWindowsFixture {
    // Members are built in the order they are declared, so each parent's widget must stand above
    // the windows made inside it. Moving inFirst above first would call Widget() on an object not
    // yet built.
    IdWindow root{0, nullptr};
    IdWindow first{1, root.Widget()};
    IdWindow inFirst{11, first.Widget()};
    // Root's widget owns this one through Qt's parentage, so nothing here deletes it.
    QWidget* plain = new QWidget(root.Widget());
    IdWindow second{2, plain};
    IdWindow inSecond{21, second.Widget()};
    IdWindow third{3, root.Widget()};
};

std::vector<int> IdsOf(const std::vector<CWnd*>& windows)
{
    std::vector<int> ids;
    for (const CWnd* wnd : windows)
        ids.push_back(wnd->GetDlgCtrlID());
    return ids;
}

struct DepthCase {
    ChildWindowDepth depth;
    std::vector<int> ids;
};

class ChildWindowsTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(ChildWindowsTest, WalkMeetsTheWindowsBelowInOrderToItsDepth)
{
    ChildWindowsFixture windows;
    // All goes down into a window before moving on to its neighbour, giving 1, 11, 2, 21, 3.
    // Nearest looks through the plain widget to find 2 but stops at each window it meets, so 11
    // and 21 are left out.
    EXPECT_EQ(IdsOf(windows.root.ChildWindows(GetParam().depth)), GetParam().ids);
    EXPECT_TRUE(windows.third.ChildWindows(GetParam().depth).empty());
}

INSTANTIATE_TEST_SUITE_P(Depths, ChildWindowsTest,
                         ::testing::Values(DepthCase{ChildWindowDepth::Nearest, {1, 2, 3}},
                                           DepthCase{ChildWindowDepth::All, {1, 11, 2, 21, 3}}));

TEST(ChildWindowsWithoutAWindowTest, WalkFindsNothing)
{
    // No widget was attached, so there is nothing to walk.
    CWnd none;
    EXPECT_TRUE(none.ChildWindows(ChildWindowDepth::All).empty());
    EXPECT_EQ(none.GetDlgItem(1), nullptr);
}

} // namespace
