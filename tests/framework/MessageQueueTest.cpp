// SPDX-License-Identifier: MIT
#include "CWnd.h"
#include "MessageQueue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT UM_RECORD = WM_USER + 1;
constexpr UINT UM_OTHER = WM_USER + 2;

// What several windows received, in the order it arrived: window, message, wParam, lParam.
struct Arrival {
    int window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const Arrival&, const Arrival&) = default;
};

class Recorder : public CWnd {
public:
    Recorder(int id = 0, std::vector<Arrival>* arrivals = nullptr) : id(id), arrivals(arrivals) { Attach(new QWidget); }
    int id;
    std::vector<Arrival>* arrivals;
    std::vector<LPARAM> received;
    LRESULT OnRecord(WPARAM w, LPARAM l) { return Note(UM_RECORD, w, l); }
    LRESULT OnOther(WPARAM w, LPARAM l) { return Note(UM_OTHER, w, l); }
    LRESULT Note(UINT message, WPARAM w, LPARAM l)
    {
        received.push_back(l);
        if (arrivals)
            arrivals->push_back({id, message, w, l});
        return LRESULT(received.size());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Recorder, CWnd)
    ON_MESSAGE(UM_RECORD, OnRecord)
    ON_MESSAGE(UM_OTHER, OnOther)
END_MESSAGE_MAP()

TEST(MessageQueueTest, SendDispatchesAtOncePostWaitsForTheQueue)
{
    Recorder wnd;
    EXPECT_EQ(wnd.SendMessage(UM_RECORD, 0, 7), 1);
    for (LPARAM i = 0; i < 1000; ++i)
        wnd.PostMessage(UM_RECORD, 0, i);
    EXPECT_EQ(wnd.received.size(), 1u);
    AfxDrainMessages();
    ASSERT_EQ(wnd.received.size(), 1001u);
    for (LPARAM i = 0; i < 1000; ++i)
        ASSERT_EQ(wnd.received[std::size_t(i) + 1], i);
}

TEST(MessageQueueTest, TheEventLoopDrainsTheQueue)
{
    Recorder wnd;
    wnd.PostMessage(UM_RECORD, 0, 1);
    QApplication::processEvents();
    EXPECT_EQ(wnd.received.size(), 1u);
}

TEST(MessageQueueTest, PostedMessagesArriveBeforeAnInputEvent)
{
    // A key pressed while records are still queued must see them all.
    Recorder wnd;
    class KeyWidget : public QWidget {
    public:
        Recorder* recorder = nullptr;
        std::size_t seenAtKey = 0;
        void keyPressEvent(QKeyEvent*) override { seenAtKey = recorder->received.size(); }
    } keys;
    keys.recorder = &wnd;
    for (LPARAM i = 0; i < 10; ++i)
        wnd.PostMessage(UM_RECORD, 0, i);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(&keys, &press);
    EXPECT_EQ(keys.seenAtKey, 10u);
}

// What the UM_RECORD messages taken out with their windows carried, as their disposer saw it.
std::vector<LPARAM> g_disposed;

class WindowEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_disposed.clear();
        CMessageQueue::Instance().SetDisposer(UM_RECORD, [](WPARAM, LPARAM l) { g_disposed.push_back(l); });
    }
    void TearDown() override { CMessageQueue::Instance().SetDisposer(UM_RECORD, nullptr); }
};

struct WindowEnd {
    const char* name;
    void (*end)(Recorder*& wnd);
};

const WindowEnd kWindowEnds[] = {
    {"ObjectDeleted", [](Recorder*& wnd) { delete wnd; wnd = nullptr; }},
    {"WidgetDeleted", [](Recorder*& wnd) { delete wnd->Widget(); }},
    {"Destroyed", [](Recorder*& wnd) { wnd->DestroyWindow(); }},
    {"Detached", [](Recorder*& wnd) { delete wnd->Detach(); }},
};

void PrintTo(const WindowEnd& end, std::ostream* os)
{
    *os << end.name;
}

class WindowEndCaseTest : public WindowEndTest, public ::testing::WithParamInterface<WindowEnd> {};

TEST_P(WindowEndCaseTest, TheWindowTakesItsMessagesWithItAndTheirDisposerFreesWhatTheyCarry)
{
    Recorder other;
    auto* wnd = new Recorder;
    wnd->PostMessage(UM_RECORD, 0, 1);
    other.PostMessage(UM_RECORD, 0, 2);
    wnd->PostMessage(UM_OTHER, 0, 3);
    wnd->PostMessage(UM_RECORD, 4, 5);
    GetParam().end(wnd);
    // Only the window's own messages go, each of a kind with a disposer through it, in order.
    EXPECT_EQ(g_disposed, (std::vector<LPARAM>{1, 5}));
    AfxDrainMessages();
    EXPECT_EQ(other.received, (std::vector<LPARAM>{2}));
    if (wnd) {
        EXPECT_TRUE(wnd->received.empty());
        delete wnd;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, WindowEndCaseTest, ::testing::ValuesIn(kWindowEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// What a message can carry that only its disposer frees; counts the ones alive.
struct Carried {
    static inline int alive = 0;
    Carried() { ++alive; }
    ~Carried() { --alive; }
    Carried(const Carried&) = delete;
    Carried& operator=(const Carried&) = delete;
};

TEST_F(WindowEndTest, AWindowMadeInTheMemoryOfADestroyedOneGetsNothingMeantForItAndTheOldHandleNamesNothing)
{
    // The allocator gives the new window the old one's memory, object and widget alike, in most
    // rounds of a release build (AddressSanitizer holds freed memory back, so there in none); the
    // handle is what must tell them apart.
    CMessageQueue::Instance().SetDisposer(UM_OTHER, [](WPARAM, LPARAM l) { delete reinterpret_cast<Carried*>(l); });
    int sameAddress = 0;
    for (LPARAM round = 0; round < 1000; ++round) {
        auto* old = new Recorder;
        const void* oldObject = old;
        const QWidget* oldWidget = old->Widget();
        const HWND oldHandle = old->m_hWnd;
        old->PostMessage(UM_RECORD, 0, round);
        old->PostMessage(UM_OTHER, 0, reinterpret_cast<LPARAM>(new Carried));
        old->DestroyWindow();
        delete old;
        auto* fresh = new Recorder;
        sameAddress += static_cast<const void*>(fresh) == oldObject && fresh->Widget() == oldWidget;
        ASSERT_NE(fresh->m_hWnd, oldHandle) << "round " << round;
        ASSERT_EQ(CWnd::FromHandle(oldHandle), nullptr) << "round " << round;
        EXPECT_EQ(::SendMessage(oldHandle, UM_RECORD, 0, -1), 0);
        EXPECT_FALSE(::PostMessage(oldHandle, UM_RECORD, 0, -1));
        AfxDrainMessages();
        ASSERT_TRUE(fresh->received.empty()) << "round " << round;
        // What the dropped message carried went with it.
        ASSERT_EQ(Carried::alive, 0) << "round " << round;
        delete fresh;
    }
    CMessageQueue::Instance().SetDisposer(UM_OTHER, nullptr);
    EXPECT_EQ(g_disposed.size(), 1000u);
    RecordProperty("RoundsInTheSameMemory", sameAddress);
}

TEST(MessageQueueTest, DiscardHandsBackWhatTheMessagesCarry)
{
    Recorder wnd;
    for (LPARAM i = 0; i < 5; ++i)
        wnd.PostMessage(UM_RECORD, 0, i);
    std::vector<LPARAM> disposed;
    CMessageQueue::Instance().Discard(wnd.m_hWnd, UM_RECORD, [&](WPARAM, LPARAM l) { disposed.push_back(l); });
    AfxDrainMessages();
    EXPECT_TRUE(wnd.received.empty());
    EXPECT_EQ(disposed, (std::vector<LPARAM>{0, 1, 2, 3, 4}));
}

TEST(MessageQueueTest, MessagesToSeveralWindowsArriveInPostingOrder)
{
    // Runs of alike messages and the messages between them keep their places.
    std::vector<Arrival> arrivals;
    Recorder a(1, &arrivals), b(2, &arrivals);
    const std::vector<Arrival> posted = {
        {1, UM_RECORD, 0, 10}, {1, UM_RECORD, 0, 11}, {1, UM_RECORD, 0, 12}, {2, UM_RECORD, 0, 20},
        {1, UM_RECORD, 5, 13}, {1, UM_OTHER, 5, 14},  {1, UM_RECORD, 0, 15}, {2, UM_RECORD, 0, 21},
        {2, UM_RECORD, 0, 22},
    };
    for (const Arrival& m : posted)
        (m.window == 1 ? a : b).PostMessage(m.message, m.wParam, m.lParam);
    AfxDrainMessages();
    EXPECT_EQ(arrivals, posted);
}

TEST(MessageQueueTest, DiscardTakesOnlyThatWindowsMessagesOfThatKindAndKeepsTheOrder)
{
    std::vector<Arrival> arrivals;
    Recorder a(1, &arrivals), b(2, &arrivals);
    a.PostMessage(UM_RECORD, 0, 1);
    b.PostMessage(UM_RECORD, 0, 2);
    a.PostMessage(UM_RECORD, 0, 3);
    a.PostMessage(UM_OTHER, 0, 4);
    a.PostMessage(UM_RECORD, 7, 5);
    b.PostMessage(UM_RECORD, 0, 6);
    std::vector<std::pair<WPARAM, LPARAM>> disposed;
    CMessageQueue::Instance().Discard(a.m_hWnd, UM_RECORD, [&](WPARAM w, LPARAM l) { disposed.push_back({w, l}); });
    EXPECT_EQ(disposed, (std::vector<std::pair<WPARAM, LPARAM>>{{0, 1}, {0, 3}, {7, 5}}));
    // What stays arrives as posted; a later message of the same kind joins in behind.
    b.PostMessage(UM_RECORD, 0, 8);
    AfxDrainMessages();
    EXPECT_EQ(arrivals, (std::vector<Arrival>{{2, UM_RECORD, 0, 2}, {1, UM_OTHER, 0, 4}, {2, UM_RECORD, 0, 6},
                                              {2, UM_RECORD, 0, 8}}));
}

// Posts one more message of its kind while the first is being handled, and ends its window at 3.
class Reposter : public Recorder {
public:
    LRESULT OnRecord(WPARAM w, LPARAM l)
    {
        Note(UM_RECORD, w, l);
        if (l == 1)
            PostMessage(UM_RECORD, 0, 100);
        if (l == 3)
            delete Widget();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Reposter, Recorder)
    ON_MESSAGE(UM_RECORD, OnRecord)
END_MESSAGE_MAP()

TEST(MessageQueueTest, AMessagePostedWhileDrainingComesLastAndAWindowThatWentGetsNoMore)
{
    Reposter wnd;
    for (LPARAM i = 1; i <= 5; ++i)
        wnd.PostMessage(UM_RECORD, 0, i);
    AfxDrainMessages();
    EXPECT_EQ(wnd.received, (std::vector<LPARAM>{1, 2, 3}));
    EXPECT_TRUE(CMessageQueue::Instance().IsEmpty());
}

} // namespace
