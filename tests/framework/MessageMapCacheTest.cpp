// SPDX-License-Identifier: MIT
// Message maps are looked up through a cache: a derived class's entries must still win over its
// base's, a base's must still reach classes that do not handle a message, and a message nobody
// handles must still go to the default processing, however the lookups of different classes,
// messages and commands follow one another.
#include "CWnd.h"
#include "MessageMapCache.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT UM_BOTH = WM_USER + 10;      // the base and the derived class handle it
constexpr UINT UM_BASE_ONLY = WM_USER + 11; // only the base
constexpr UINT UM_DERIVED_ONLY = WM_USER + 12;
constexpr UINT UM_NOBODY = WM_USER + 13;
constexpr UINT ID_BOTH = 40001;
constexpr UINT ID_BASE_ONLY = 40002;

class Base : public CWnd {
public:
    std::vector<std::string> log;
    LRESULT OnBoth(WPARAM, LPARAM) { return Note("base both", 1); }
    LRESULT OnBaseOnly(WPARAM, LPARAM) { return Note("base only", 2); }
    void OnCommandBoth() { log.push_back("base command"); }
    void OnCommandBaseOnly() { log.push_back("base-only command"); }

protected:
    LRESULT Note(const char* what, LRESULT result)
    {
        log.push_back(what);
        return result;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Base, CWnd)
    ON_MESSAGE(UM_BOTH, OnBoth)
    ON_MESSAGE(UM_BASE_ONLY, OnBaseOnly)
    ON_COMMAND(ID_BOTH, OnCommandBoth)
    ON_COMMAND(ID_BASE_ONLY, OnCommandBaseOnly)
END_MESSAGE_MAP()

class Derived : public Base {
public:
    LRESULT OnBoth(WPARAM, LPARAM) { return Note("derived both", 3); }
    LRESULT OnDerivedOnly(WPARAM, LPARAM) { return Note("derived only", 4); }
    void OnCommandBoth() { log.push_back("derived command"); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Derived, Base)
    ON_MESSAGE(UM_BOTH, OnBoth)
    ON_MESSAGE(UM_DERIVED_ONLY, OnDerivedOnly)
    ON_COMMAND(ID_BOTH, OnCommandBoth)
END_MESSAGE_MAP()

// Adds nothing: everything is its base's.
class Plain : public Base {
protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Plain, Base)
END_MESSAGE_MAP()

struct Expected {
    Base* target;
    UINT message;
    LRESULT result;
    const char* logged; // nullptr: the default processing answers
};

TEST(MessageMapCacheTest, EachClassGetsItsOwnEntriesWhateverWasLookedUpBefore)
{
    Base base;
    Derived derived;
    Plain plain;
    const Expected cases[] = {
        {&base, UM_DERIVED_ONLY, 0, nullptr}, // the base's "no entry" first
        {&derived, UM_DERIVED_ONLY, 4, "derived only"},
        {&base, UM_BOTH, 1, "base both"},
        {&derived, UM_BOTH, 3, "derived both"},
        {&plain, UM_BOTH, 1, "base both"},
        {&derived, UM_BASE_ONLY, 2, "base only"},
        {&plain, UM_BASE_ONLY, 2, "base only"},
        {&derived, UM_NOBODY, 0, nullptr},
        {&base, UM_NOBODY, 0, nullptr},
    };
    // Twice round, so that the second time every answer comes from the cache.
    for (int round = 0; round < 2; ++round) {
        for (const Expected& c : cases) {
            c.target->log.clear();
            EXPECT_EQ(c.target->SendMessage(c.message), c.result) << round << " " << c.message;
            EXPECT_EQ(c.target->log, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{})
                << round << " " << c.message;
        }
    }
}

TEST(MessageMapCacheTest, CommandsFollowTheSameRules)
{
    Base base;
    Derived derived;
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(base.OnCmdMsg(ID_BOTH, CN_COMMAND, nullptr, nullptr));
        EXPECT_TRUE(derived.OnCmdMsg(ID_BOTH, CN_COMMAND, nullptr, nullptr));
        EXPECT_TRUE(derived.OnCmdMsg(ID_BASE_ONLY, CN_COMMAND, nullptr, nullptr));
        EXPECT_FALSE(derived.OnCmdMsg(ID_BASE_ONLY, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
        EXPECT_EQ(base.log, (std::vector<std::string>{"base command"}));
        EXPECT_EQ(derived.log, (std::vector<std::string>{"derived command", "base-only command"}));
        base.log.clear();
        derived.log.clear();
    }
}

TEST(MessageMapCacheTest, ManyDifferentLookupsDoNotMixUpTheirAnswers)
{
    // Far more messages than the cache has room for, so that they push one another out.
    Base base;
    Derived derived;
    for (int round = 0; round < 3; ++round) {
        for (UINT m = WM_USER + 1000; m < WM_USER + 6000; ++m) {
            ASSERT_EQ(derived.SendMessage(m), 0) << m;
            ASSERT_EQ(derived.SendMessage(UM_BOTH), 3) << m;
            ASSERT_EQ(base.SendMessage(UM_BOTH), 1) << m;
        }
    }
    EXPECT_TRUE(derived.OnCmdMsg(ID_BOTH, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(derived.log.back(), "derived command");
}

LRESULT Handler(CCmdTarget*, WPARAM, LPARAM, void*)
{
    return 0;
}

const AFX_MSGMAP* NoBase()
{
    return nullptr;
}

TEST(MessageMapCacheTest, TablesThatShareASlotKeepTheirOwnEntries)
{
    // Many more tables than the cache has slots, each handling the same message with its own entry,
    // and a message only some of them handle.
    constexpr std::size_t kTables = 4096;
    std::vector<std::array<AFX_MSGMAP_ENTRY, 3>> entries(kTables);
    std::vector<AFX_MSGMAP> maps(kTables);
    for (std::size_t i = 0; i < kTables; ++i) {
        entries[i][0] = {UM_BOTH, 0, 0, &Handler};
        entries[i][1] = i % 2 ? AFX_MSGMAP_ENTRY{UM_BASE_ONLY, 0, 0, &Handler} : AFX_MSGMAP_ENTRY{0, 0, 0, nullptr};
        entries[i][2] = {0, 0, 0, nullptr};
        maps[i] = {&NoBase, entries[i].data()};
    }
    auto cache = std::make_unique<MessageMapCache>();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < kTables; ++i) {
            ASSERT_EQ(cache->Find(&maps[i], UM_BOTH, 0, 0), &entries[i][0]) << i;
            ASSERT_EQ(cache->Find(&maps[i], UM_BASE_ONLY, 0, 0), i % 2 ? &entries[i][1] : nullptr) << i;
            ASSERT_EQ(cache->Find(&maps[i], UM_BOTH, 1, 0), nullptr) << i;
        }
    }
}

TEST(WindowRegistryTest, AHandleFindsItsWindowOnlyWhileItsObjectHoldsIt)
{
    auto* first = new Base;
    auto* widget = new QWidget;
    first->Attach(widget);
    const HWND firstHandle = first->GetSafeHwnd();
    EXPECT_EQ(CWnd::FromHandle(firstHandle), first);
    EXPECT_EQ(CWnd::FromHandle(firstHandle), first);
    EXPECT_EQ(CWnd::FromWidget(widget), first);
    // The same widget with another object is another window: the first handle, just looked up,
    // must not stand for it.
    EXPECT_EQ(first->Detach(), widget);
    EXPECT_EQ(CWnd::FromHandle(firstHandle), nullptr);
    EXPECT_EQ(CWnd::FromWidget(widget), nullptr);
    Base second;
    second.Attach(widget);
    const HWND secondHandle = second.GetSafeHwnd();
    EXPECT_TRUE(secondHandle);
    EXPECT_NE(secondHandle, firstHandle);
    EXPECT_EQ(CWnd::FromHandle(firstHandle), nullptr);
    EXPECT_EQ(CWnd::FromHandle(secondHandle), &second);
    EXPECT_EQ(CWnd::FromWidget(widget), &second);
    delete first;
    // A window that is gone is no one's.
    delete widget;
    EXPECT_EQ(CWnd::FromHandle(secondHandle), nullptr);
    EXPECT_EQ(CWnd::FromWidget(widget), nullptr);
    EXPECT_FALSE(second.GetSafeHwnd());
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

} // namespace
