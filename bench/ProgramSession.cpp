// SPDX-License-Identifier: MIT
#include "ProgramSession.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CKolvarView.h"
#include "FindMessages.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "ModalHook.h"
#include "RecordMessages.h"
#include "resource.h"

#include <QCoreApplication>
#include <QTableView>
#include <QTest>

#include <stdexcept>
#include <unistd.h>

// Counts the paints of the list's viewport and the rows it knew at the last one.
class ProgramSession::PaintWatcher : public QObject {
public:
    // The filter sits on the viewport because a scroll area's contents are painted there, not on
    // the table widget itself.
    explicit PaintWatcher(QTableView* table) : m_table(table) { table->viewport()->installEventFilter(this); }
    // Reaches into the table, so the watcher has to go before the window that owns the table does.
    ~PaintWatcher() override { m_table->viewport()->removeEventFilter(this); }
    int paints = 0;
    // -1 equals no row count, so a list not painted yet cannot pass for an empty one that was.
    int rowsPainted = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            rowsPainted = m_table->model()->rowCount();
        }
        // The event is only observed; returning true would swallow the paint.
        return false;
    }

private:
    QTableView* m_table;
};

namespace {
std::string CurrentDirectory()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}
} // namespace

// Started as main() starts it, without a file on the command line.
class ProgramSession::App : public CKolvarApp {
protected:
    QStringList GetCommandLineArguments() const override { return {QStringLiteral("kolvar")}; }
};

// The order matters: the old directory is noted before chdir, and the settings home and the
// working directory are in place before the application object exists and InitInstance runs.
ProgramSession::ProgramSession() : m_previousDirectory(CurrentDirectory())
{
    if (!m_home.isValid() || !m_directory.isValid())
        throw std::runtime_error("no temporary directory");
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    if (chdir(m_directory.path().toUtf8().constData()) != 0)
        throw std::runtime_error("cannot enter the working directory");
    // A message box nobody answers must not stop the run.
    AfxSetModalTestMode(true);
    m_app = std::make_unique<App>();
    if (!m_app->InitInstance() || !m_app->m_pMainWnd)
        throw std::runtime_error("the program did not start");
    ShowWindow();
}

// Shared by the constructor and Restart, since each new window has a new table and needs a new
// watcher. The fixed size keeps the painted area alike between runs.
void ProgramSession::ShowWindow()
{
    QWidget* window = m_app->m_pMainWnd->Widget();
    window->resize(800, 600);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("the main window is not shown");
    m_watcher = std::make_unique<PaintWatcher>(Table());
    // Also brings m_paintsSeen in step with the new watcher, which counts from zero.
    Repaint();
}

// The watcher goes before its table, deferred deletions run while the application object still
// exists, and the working directory is left before the members' destructors remove the temporary
// directories.
ProgramSession::~ProgramSession()
{
    New();
    m_watcher.reset();
    if (m_app->m_pMainWnd)
        m_app->m_pMainWnd->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_app->ExitInstance();
    m_app.reset();
    AfxSetModalTestMode(false);
    if (chdir(m_previousDirectory.c_str()) != 0)
        std::perror("chdir");
}

std::string ProgramSession::Directory() const
{
    return m_directory.path().toStdString();
}

// Null when the main window is gone or is no frame.
CDocument* ProgramSession::Document() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    return frame ? frame->GetActiveDocument() : nullptr;
}

// Null like Document() without a frame, and also when the active view is of another class. Table()
// and Count() use the result unchecked, so they need an open window.
CKolvarView* ProgramSession::View() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_app->m_pMainWnd);
    return frame ? dynamic_cast<CKolvarView*>(frame->GetActiveView()) : nullptr;
}

QTableView* ProgramSession::Table() const
{
    return static_cast<QTableView*>(View()->Widget());
}

int ProgramSession::Count() const
{
    return int(View()->SendMessage(UM_GETCOUNT));
}

void ProgramSession::Open(const std::string& path)
{
    if (!m_app->OpenDocumentFile(path.c_str()))
        throw std::runtime_error("cannot open " + path);
    m_inFileOrder = true;
    // The event loop brings the posted records into the list and paints it; nothing more is asked.
    const int before = m_watcher->paints;
    // One paint is not enough, since the list may be painted while records are still arriving: a
    // paint at 400 000 of 1 000 000 rows keeps the loop going. It ends when the queue is empty and
    // the latest paint knew every row. processEvents does not wait, so the loop spins without idle
    // time in the measurement.
    while (!CMessageQueue::Instance().IsEmpty() || m_watcher->paints == before ||
           m_watcher->rowsPainted != Count())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_paintsSeen = m_watcher->paints;
}

void ProgramSession::New()
{
    m_app->OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    Repaint();
}

void ProgramSession::Save()
{
    static_cast<CFrameWnd*>(m_app->m_pMainWnd)->DispatchCommand(ID_FILE_SAVE);
    // The command returns no result here; a document still marked as modified is the sign that
    // nothing was saved.
    if (Document()->IsModified())
        throw std::runtime_error("the save failed");
}

void ProgramSession::ClickHeader(int column)
{
    ClickHeaderSection(Table()->horizontalHeader(), column);
    // Stays false until the next successful Open, even if later clicks sort by another column.
    m_inFileOrder = false;
    Repaint();
}

void ProgramSession::ClickRow(int row)
{
    ::ClickRow(Table(), row);
    Repaint();
}

// Leaves m_watcher empty, so Restart has to come before any other call that paints, the destructor
// included.
void ProgramSession::Close()
{
    // With the flag cleared the close finds no changes to ask about.
    Document()->SetModifiedFlag(FALSE);
    m_watcher.reset();
    m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    // Objects given to deleteLater would otherwise live until an event loop runs, and their
    // destruction would fall outside this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_app->m_pMainWnd)
        throw std::runtime_error("the main window stayed");
}

void ProgramSession::Restart()
{
    // Sent straight to the application, as no frame exists. New() cannot be used: it repaints
    // through the watcher, which ShowWindow makes only afterwards.
    m_app->OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr);
    if (!m_app->m_pMainWnd)
        throw std::runtime_error("no main window after New");
    ShowWindow();
}

long ProgramSession::Find(unsigned flags, const char* text)
{
    const long found = long(View()->SendMessage(UM_FINDRECORD, flags, reinterpret_cast<LPARAM>(text)));
    // Takes in the paints the search caused, so that the next Repaint does not mistake them for
    // those of its own action.
    Settle();
    return found;
}

void ProgramSession::Settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_paintsSeen = m_watcher->paints;
}

// Forces a paint only if none came since m_paintsSeen. If that is 7 and a click has already
// painted the list, the count is 8 and the list is not painted twice, which would inflate the
// time.
void ProgramSession::Repaint()
{
    // A paint since the session last looked, in the events of the action itself, is the one sought.
    const int before = m_paintsSeen;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (m_watcher->paints == before)
        Table()->viewport()->repaint();
    m_paintsSeen = m_watcher->paints;
}
