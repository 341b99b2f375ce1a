// SPDX-License-Identifier: MIT
// The desktop session ending while the phone book has unsaved changes: the session manager's
// commit-data request asks as a close does and may cancel the end; the end itself closes the
// window without asking again and writes no phone book the person did not agree to.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "ModalAnswers.h"
#include "StartFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

const QByteArray kBook = "TOKYO      03-1111  \r\n";
const QByteArray kSavedBook = "TOKYO      03-1111\r\n";

struct CommitCase {
    const char* name;
    bool interactionAllowed;
    // The button the person clicks in the save-changes question; NoButton when none may be asked.
    QMessageBox::StandardButton answer;
    BOOL sessionMayEnd;
    bool saved;
};

void PrintTo(const CommitCase& c, std::ostream* os)
{
    *os << c.name;
}

const CommitCase kCommits[] = {
    {"Save", true, QMessageBox::Yes, TRUE, true},
    {"DoNotSave", true, QMessageBox::No, TRUE, false},
    {"Cancel", true, QMessageBox::Cancel, FALSE, false},
    {"NoInteractionAllowed", false, QMessageBox::NoButton, TRUE, false},
};

class SessionEndTest : public StartFixture, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(SessionEndTest, TheRequestAsksAsACloseDoesAndTheEndAsksNothingMore)
{
    const CommitCase& c = GetParam();
    env.WriteFile(QStringLiteral("R4.tel"), kBook);
    ASSERT_TRUE(Start({QStringLiteral("R4.tel")}));
    ASSERT_EQ(RecordCount(), 1);
    Frame()->MoveWindow(40, 30, 500, 360);
    Document()->SetModifiedFlag(TRUE);
    SeenMessageBox question;
    if (c.answer != QMessageBox::NoButton)
        ClickNextMessageBoxButton(c.answer, &question);

    EXPECT_EQ(app->OnQueryEndSession(c.interactionAllowed), c.sessionMayEnd);
    EXPECT_EQ(question.shown, c.interactionAllowed);
    if (c.interactionAllowed) {
        EXPECT_TRUE(question.text.contains(QStringLiteral("R4.tel"))) << question.text.toStdString();
    }
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(env.ReadFile(QStringLiteral("R4.tel")), c.saved ? kSavedBook : kBook);
    EXPECT_EQ(Document()->IsModified(), !c.saved);
    EXPECT_EQ(Stored("Settings/Left_Position").toInt(), 40);
    EXPECT_EQ(Stored("Settings/Window_Width").toInt(), 500);
    EXPECT_TRUE(Stored("Kolvar-Bars/State").isValid());
    if (!c.sessionMayEnd)
        return;

    // No second question (an unanswered one fails the fixture), and the file as the person left it.
    app->OnEndSession();
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(env.ReadFile(QStringLiteral("R4.tel")), c.saved ? kSavedBook : kBook);
    EXPECT_TRUE(Stored("Settings/ColumnWidth0").isValid());
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionEndTest, ::testing::ValuesIn(kCommits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartFixture, TheSessionManagersQuitClosesTheWindowAndEndsTheProgramWithoutAQuestion)
{
    env.WriteFile(QStringLiteral("R4.tel"), kBook);
    app = std::make_unique<StartedApp>(QStringList{QStringLiteral("R4.tel")});
    QTimer::singleShot(0, [this] {
        Document()->SetModifiedFlag(TRUE);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(env.ReadFile(QStringLiteral("R4.tel")), kBook);
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir());
    EXPECT_TRUE(Stored("Settings/Window_Width").isValid());
}

} // namespace
