// SPDX-License-Identifier: MIT
#pragma once
// The program's help: HTML pages shown in a window of its own, with a way back, forward and to the
// topics page. Links between pages stay in the window.
#include <QString>
#include <QMainWindow>

class QTextBrowser;

class HelpWindow : public QMainWindow {
public:
    // folder holds the pages; its index.html is the topics page.
    explicit HelpWindow(const QString& folder);

    void ShowTopics();
    QTextBrowser* Browser() const { return m_browser; }

private:
    QString m_folder;
    QTextBrowser* m_browser;
};
