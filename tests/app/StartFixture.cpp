// SPDX-License-Identifier: MIT
#include "StartFixture.h"

#include "CActionCmdUI.h"
#include "CDocument.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "MessageQueue.h"
#include "ModalHook.h"
#include "RecordMessages.h"
#include "resource.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

// Runs the application object inside a test and gives access to its window. Start creates the
// object and initialises it; the accessors then go from its main window to the frame, document and
// view, so they may be used only after Start. Menu commands are triggered through the real menu
// bar, and settings are read and written straight in the settings file.
QRect AllScreens()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all |= screen->geometry();
    return all;
}

void StartFixture::SetUp()
{
    AfxSetModalTestMode(true);
}

void StartFixture::TearDown()
{
    // The window goes first, while the application object it belongs to still exists.
    if (app && app->m_pMainWnd)
        app->m_pMainWnd->DestroyWindow();
    FlushDeferredDeletes();
    app.reset();
    AfxClearModalActions();
    AfxSetModalTestMode(false);
    // Fails any test that let a dialog or question appear without a queued answer.
    EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
}

BOOL StartFixture::Start(const QStringList& arguments)
{
    app = std::make_unique<StartedApp>(arguments);
    return app->InitInstance();
}

BOOL StartFixture::CloseAndExit()
{
    QWidget* window = app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
    if (!window)
        return FALSE;
    QCloseEvent close;
    QApplication::sendEvent(window, &close);
    // A main window that is still set means the close was refused, so ExitInstance must not run.
    if (app->m_pMainWnd)
        return FALSE;
    FlushDeferredDeletes();
    app->ExitInstance();
    return TRUE;
}

CFrameWnd* StartFixture::Frame() const
{
    return dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
}

CDocument* StartFixture::Document() const
{
    return Frame() ? Frame()->GetActiveDocument() : nullptr;
}

CView* StartFixture::View() const
{
    return Frame() ? Frame()->GetActiveView() : nullptr;
}

int StartFixture::RecordCount() const
{
    // Records reach the list as posted messages; counting before they are delivered would give too
    // few.
    AfxDrainMessages();
    return int(View()->SendMessage(UM_GETCOUNT));
}

QVariant StartFixture::Stored(const char* key) const
{
    QSettings settings(env.SettingsFile(), QSettings::IniFormat);
    return settings.value(QString::fromUtf8(key));
}

void StartFixture::Store(const char* key, const QVariant& value) const
{
    QSettings settings(env.SettingsFile(), QSettings::IniFormat);
    settings.setValue(QString::fromUtf8(key), value);
}

void StartFixture::ChooseMenuItem(UINT id) const
{
    auto* window = qobject_cast<QMainWindow*>(Frame()->Widget());
    for (QAction* title : window->menuBar()->actions())
        for (QAction* item : title->menu()->actions())
            if (AfxActionCommandId(item) == id) {
                // What the framework does before a menu opens.
                emit title->menu()->aboutToShow();
                ASSERT_TRUE(item->isEnabled());
                item->trigger();
                return;
            }
    // Only the items directly in each top menu are searched, not those of submenus.
    FAIL() << "no menu item for command " << id;
}
