// SPDX-License-Identifier: MIT
#include "CWnd.h"
#include "MessageMap.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ends the outermost of three nested windows, once by a direct call and once from inside its own
// message handler, and checks the order in which the tree hears of it. All three windows write to
// one shared list, so the list shows how their notices interleave. Each case also says whether the
// Qt widget is still there when the call returns; deferred deletion is then run by hand, after
// which it must be gone in both.
constexpr UINT UM_END = WM_USER + 1;

// Notes what it hears as it ends; UM_END destroys it from inside its own handler.
class EndingWindow : public CWnd {
public:
    // The list is held by reference and must outlive the window.
    EndingWindow(std::string name, QWidget* parent, std::vector<std::string>& heard) : name(std::move(name)), heard(heard)
    {
        Attach(new QWidget(parent));
    }
    std::string name;
    std::vector<std::string>& heard;
    void OnDestroy() { heard.push_back("destroy " + name); }
    LRESULT OnEnd(WPARAM, LPARAM)
    {
        DestroyWindow();
        return 0;
    }

protected:
    void PostNcDestroy() override { heard.push_back("gone " + name); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EndingWindow, CWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(UM_END, OnEnd)
END_MESSAGE_MAP()

// outer holds inner, which holds innermost.
struct Tree {
    // Declared first so that it is built before the windows that refer to it and destroyed after
    // them.
    std::vector<std::string> heard;
    EndingWindow outer{"outer", nullptr, heard};
    EndingWindow inner{"inner", outer.Widget(), heard};
    EndingWindow innermost{"innermost", inner.Widget(), heard};
};

struct EndingCase {
    const char* name;
    void (*end)(EndingWindow&);
    // Whether the widget outlives the call until the event loop runs.
    bool widgetWaits;
};

const EndingCase kEndings[] = {
    {"Directly", [](EndingWindow& wnd) { wnd.DestroyWindow(); }, false},
    {"FromItsOwnHandler", [](EndingWindow& wnd) { wnd.SendMessage(UM_END); }, true},
};

class DestroyWindowTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(DestroyWindowTest, TheTreeHearsItsEndOuterFirstAndGoesInnermostFirst)
{
    Tree tree;
    // A QPointer becomes null when its widget is deleted, so the test can ask about the widget
    // without touching freed memory.
    const QPointer<QWidget> widget = tree.outer.Widget();
    GetParam().end(tree.outer);
    EXPECT_EQ(tree.heard, (std::vector<std::string>{"destroy outer", "destroy inner", "destroy innermost",
                                                    "gone innermost", "gone inner", "gone outer"}));
    // The handles are cleared at once, even when the widget itself has to wait.
    for (const CWnd* wnd : {&tree.outer, &tree.inner, &tree.innermost})
        EXPECT_EQ(wnd->GetSafeHwnd(), nullptr);
    // A widget cannot be deleted while its own handler is still running, so that case leaves it to
    // the event loop.
    EXPECT_EQ(!widget.isNull(), GetParam().widgetWaits);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

INSTANTIATE_TEST_SUITE_P(Endings, DestroyWindowTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
