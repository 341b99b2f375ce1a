#include "CWnd.h"
#include "MessageQueue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT UM_RECORD = WM_USER + 1;

class Recorder : public CWnd {
public:
    Recorder() { Attach(new QWidget); }
    std::vector<LPARAM> received;
    LRESULT OnRecord(WPARAM, LPARAM l)
    {
        received.push_back(l);
        return LRESULT(received.size());
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Recorder, CWnd)
    ON_MESSAGE(UM_RECORD, OnRecord)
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

TEST(MessageQueueTest, MessagesForAWindowThatIsGoneAreDropped)
{
    auto* wnd = new Recorder;
    wnd->PostMessage(UM_RECORD, 0, 1);
    delete wnd;
    AfxDrainMessages(); // must not reach the deleted object
    SUCCEED();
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

} // namespace
