// SPDX-License-Identifier: MIT
// Start-up and shutdown of the application: the working directory, the catalogue, the command
// line, dropped files, About and Help.
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CKolvarApp.h"
#include "Cp932.h"
#include "HelpWindow.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "StartFixture.h"
#include "resource.h"

#include <QApplication>
#include <QDir>
#include <QMimeData>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

using CKolvarAppTest = StartFixture;

// The directory in which the process looks up relative names. The tests compare it apart from
// m_strDirectory, the path the program shows and stores, because the two differ when the stored
// directory cannot be entered.
QString CurrentDirectory()
{
    return QDir::currentPath();
}

TEST_F(CKolvarAppTest, FirstRunWorksInTheStartDirectoryAndStoresIt)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), env.WorkDir());
    EXPECT_EQ(CurrentDirectory(), env.WorkDir());
    EXPECT_EQ(Document()->GetTitle(), Sjis("無題"));
    // While the program runs, nothing has been stored yet; the directory is written when it ends.
    EXPECT_FALSE(Stored("Settings/Directory").isValid());
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir());
}

// The directory has a Japanese name, so the path must survive both ways between Unicode in the
// settings and the program's own encoding.
TEST_F(CKolvarAppTest, StoredDirectoryBecomesTheCurrentDirectory)
{
    QDir(env.WorkDir()).mkdir(QStringLiteral("電話帳"));
    const QString books = env.WorkDir() + QString::fromUtf8("/電話帳");
    Store("Settings/Directory", books);
    ASSERT_TRUE(Start());
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), books);
    EXPECT_EQ(CurrentDirectory(), books);
}

TEST_F(CKolvarAppTest, StoredDirectoryThatIsGoneIsKeptAndWrittenBackUnchanged)
{
    const QString gone = env.WorkDir() + QStringLiteral("/gone/books");
    Store("Settings/Directory", gone);
    env.WriteFile(QStringLiteral("R4.tel"), "A 1\r\n");
    ASSERT_TRUE(Start());
    // Files are looked up where the program was started; the stored path is what it shows.
    EXPECT_EQ(CurrentDirectory(), env.WorkDir());
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), gone);
    // A relative name is found in the start directory even though m_strDirectory names one that
    // does not exist.
    EXPECT_TRUE(app->FileExists(Sjis("R4.tel")));
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Directory").toString(), gone);
}

// Two files share the name but differ in length. Two records mean that the one in the stored
// directory was read; the one in the start directory has a single record.
TEST_F(CKolvarAppTest, RelativeFileOnTheCommandLineIsReadFromTheWorkingDirectory)
{
    QDir(env.WorkDir()).mkdir(QStringLiteral("books"));
    const QString books = env.WorkDir() + QStringLiteral("/books");
    env.WriteFile(QStringLiteral("books/R4.tel"), "A          1\r\nB          2\r\n");
    env.WriteFile(QStringLiteral("R4.tel"), "C          3\r\n");
    Store("Settings/Directory", books);
    ASSERT_TRUE(Start({QStringLiteral("R4.tel")}));
    EXPECT_EQ(cp932::ToUnicode(Document()->GetPathName()), books + QStringLiteral("/R4.tel"));
    EXPECT_EQ(Frame()->GetWindowText(), Sjis("R4.tel - ポルメナ"));
    EXPECT_EQ(RecordCount(), 2);
}

TEST_F(CKolvarAppTest, FileThatCannotBeReadShowsTheErrorAndEndsTheProgramWithTheDirectoryStored)
{
    SeenMessageBox error;
    // The answer has to be waiting before Run, since the message box blocks until it is clicked.
    ClickNextMessageBoxButton(QMessageBox::Ok, &error);
    // Built directly and not through Start, because the exit code of Run is what counts: 1 for a
    // failed start, 0 after a normal close.
    app = std::make_unique<StartedApp>(QStringList{QStringLiteral("missing.tel")});
    EXPECT_EQ(app->Run(), 1);
    EXPECT_TRUE(error.text.contains(QStringLiteral("missing.tel")));
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir());
    // There was no window whose rectangle could be stored, so only the directory is written.
    EXPECT_FALSE(Stored("Settings/Left_Position").isValid());
    EXPECT_TRUE(app->m_Catalogue.empty());
}

TEST_F(CKolvarAppTest, RunShowsTheWindowUntilItIsClosedThenStoresTheSettings)
{
    app = std::make_unique<StartedApp>(QStringList{});
    // The timer fires once the event loop is running, when the window is already up. It has to be
    // set before Run, which returns only after the window is closed.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(app->m_pMainWnd->Widget()->isVisible());
        app->m_pMainWnd->Widget()->close();
    });
    EXPECT_EQ(app->Run(), 0);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    EXPECT_EQ(Stored("Settings/Directory").toString(), env.WorkDir());
    EXPECT_TRUE(Stored("Settings/Window_Width").isValid());
}

TEST_F(CKolvarAppTest, CatalogueIsBuiltAtStartAndFreedAtTheEnd)
{
    ASSERT_TRUE(Start());
    // An ASSERT, because front() and back() below need a catalogue that is not empty.
    ASSERT_EQ(app->m_Catalogue.size(), 10u);
    EXPECT_EQ(app->m_Catalogue.front()->m_strName, Sjis("Fenics ROAD1 1200bps"));
    EXPECT_EQ(app->m_Catalogue.back()->m_strFile, Sjis("R4.tel"));
    ASSERT_TRUE(CloseAndExit());
    EXPECT_TRUE(app->m_Catalogue.empty());
}

struct DropCase {
    const char* name;
    Qt::DropActions offered;
    // The keys held, from which the window system proposes an action.
    Qt::KeyboardModifiers keys;
    // Not handed to the events: Qt works it out from the offered actions and the keys. The test
    // compares it first, so a row whose assumption no longer holds fails at that point.
    Qt::DropAction proposed;
    // The action answered to the file manager; IgnoreAction when the drop is refused.
    Qt::DropAction answered;
};

void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

// Copy is answered whenever it is offered, whatever the keys propose. Link is answered only when
// copy is not offered, and a drop that offers nothing but move is refused. An answer of move would
// allow the file manager to delete the file that was just opened.
const DropCase kDrops[] = {
    {"Copy", Qt::CopyAction, Qt::NoModifier, Qt::CopyAction, Qt::CopyAction},
    {"MoveProposedCopyOffered", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, Qt::MoveAction, Qt::CopyAction},
    {"LinkProposedCopyOffered", Qt::CopyAction | Qt::LinkAction | Qt::MoveAction,
     Qt::ControlModifier | Qt::ShiftModifier, Qt::LinkAction, Qt::CopyAction},
    {"LinkOnly", Qt::LinkAction, Qt::NoModifier, Qt::LinkAction, Qt::LinkAction},
    {"MoveOnly", Qt::MoveAction, Qt::NoModifier, Qt::MoveAction, Qt::IgnoreAction},
};

class DropTest : public StartFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, AFileDroppedIsOpenedAndNeverAnsweredWithMove)
{
    const DropCase& c = GetParam();
    const QString path = env.WriteFile(QStringLiteral("R5.tel"), "A          1\r\n");
    ASSERT_TRUE(Start());
    QWidget* window = Frame()->Widget();
    // The events keep only a pointer to this, so it has to outlive all three of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at = window->rect().center();
    const bool accepted = c.answered != Qt::IgnoreAction;

    // Enter, move and drop go to the window in the order a real drag sends them. The drop is sent
    // even after a refused enter, so the drop has to be refused on its own account.
    QDragEnterEvent enter(at, c.offered, &data, Qt::LeftButton, c.keys);
    ASSERT_EQ(enter.proposedAction(), c.proposed);
    QApplication::sendEvent(window, &enter);
    EXPECT_EQ(enter.isAccepted(), accepted);
    QDragMoveEvent move(at, c.offered, &data, Qt::LeftButton, c.keys);
    QApplication::sendEvent(window, &move);
    EXPECT_EQ(move.isAccepted(), accepted);
    QDropEvent drop(at, c.offered, &data, Qt::LeftButton, c.keys);
    QApplication::sendEvent(window, &drop);
    EXPECT_EQ(drop.isAccepted(), accepted);
    // The action of an event counts only when the event was accepted, so a refused drop is not
    // asked for one.
    if (accepted) {
        EXPECT_EQ(enter.dropAction(), c.answered);
        EXPECT_EQ(move.dropAction(), c.answered);
        EXPECT_EQ(drop.dropAction(), c.answered);
    }

    // A refused drop leaves the new document with its default title and no records.
    EXPECT_EQ(Document()->GetTitle(), accepted ? Sjis("R5.tel") : Sjis("無題"));
    EXPECT_EQ(RecordCount(), accepted ? 1 : 0);
    EXPECT_EQ(env.ReadFile(QStringLiteral("R5.tel")), QByteArray("A          1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Actions, DropTest, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CKolvarAppTest, AboutCommandShowsTheAboutBox)
{
    ASSERT_TRUE(Start());
    QString caption;
    // Queued before the command, which opens a modal dialog and returns only when that has ended.
    // Return presses its default button.
    AfxQueueModalAction([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    Frame()->DispatchCommand(ID_APP_ABOUT);
    EXPECT_EQ(caption, QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
}

TEST_F(CKolvarAppTest, HelpCommandOpensTheHelpWindowAtItsTopicsPage)
{
    ASSERT_TRUE(Start());
    Frame()->DispatchCommand(ID_HELP);
    HelpWindow* help = nullptr;
    // Help is not modal, so the command has returned by now and the window is looked up among the
    // visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = dynamic_cast<HelpWindow*>(w); h && h->isVisible())
            help = h;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->Browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    // The source alone does not show that the page could be loaded; its text does.
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
    EXPECT_FALSE(help->windowTitle().isEmpty());
    help->close();
}

} // namespace
