// SPDX-License-Identifier: MIT
#pragma once
// The desktop session manager's requests, handed to the application: its commit-data request (the
// session is about to end; the program may ask about unsaved changes and cancel) and the quit that
// ends the session.
#include <QObject>

class CWinApp;
class QSessionManager;

class SessionEnd : public QObject {
public:
    // Listens for the running Qt application's requests for as long as it lives.
    explicit SessionEnd(CWinApp* app);

    // What the commit-data request asks of the application.
    void CommitData(QSessionManager& manager);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CWinApp* m_app;
};
