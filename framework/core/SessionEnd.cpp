// SPDX-License-Identifier: MIT
#include "SessionEnd.h"

#include "CWinApp.h"
#include "HandlerGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

SessionEnd::SessionEnd(CWinApp* app) : m_app(app)
{
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                     [this](QSessionManager& manager) { CommitData(manager); });
    qGuiApp->installEventFilter(this);
}

void SessionEnd::CommitData(QSessionManager& manager)
{
    // allowsInteraction() asks the session manager for the right to ask the person, and waits for it.
    const bool interaction = manager.allowsInteraction();
    BOOL mayEnd = TRUE;
    AfxCallHandler([this, interaction, &mayEnd] { mayEnd = m_app->OnQueryEndSession(interaction); });
    if (!mayEnd)
        manager.cancel();
    if (interaction)
        manager.release();
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event)
{
    // The session manager's last word arrives as a quit of the whole application. The frame's own
    // close then ends the event loop; Qt's quit would close the windows and ask again.
    if (watched != qGuiApp || event->type() != QEvent::Quit)
        return false;
    AfxCallHandler([this] { m_app->OnEndSession(); });
    return true;
}
