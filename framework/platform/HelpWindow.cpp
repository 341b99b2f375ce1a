// SPDX-License-Identifier: MIT
#include "HelpWindow.h"

#include "WindowPlacement.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace {
// Shows a folder of help pages in a browser window with buttons for the history and the contents.
// ShowTopics is the way in: it gets the address of index.html from PageUrl, loads it into the
// browser and brings the window to the front. From then on the browser's signals enable the
// history buttons and copy the page's title to the window.
QUrl PageUrl(const QString& folder, const QString& page)
{
    // Qt resources are addressed as qrc: URLs, files on disk as file: URLs.
    if (folder.startsWith(QLatin1Char(':')))
        return QUrl(QStringLiteral("qrc") + folder + QLatin1Char('/') + page);
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + page);
}
} // namespace

HelpWindow::HelpWindow(const QString& folder) : m_folder(folder), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* bar = new QToolBar(this);
    bar->setAccessibleName(QString::fromUtf8("ﾂｰﾙﾊﾞｰ"));
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    QAction* back = bar->addAction(QString::fromUtf8("戻る"), m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(QString::fromUtf8("進む"), m_browser, &QTextBrowser::forward);
    bar->addAction(QString::fromUtf8("目次"), this, &HelpWindow::ShowTopics);
    // The history starts empty; afterwards the browser's signals set both buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_browser->documentTitle()); });
    m_browser->setOpenExternalLinks(true);

    addToolBar(bar);
    setCentralWidget(m_browser);
    resize(640, 560);
    AfxFitIntoScreen(this);
}

void HelpWindow::ShowTopics()
{
    const QUrl topics = PageUrl(m_folder, QStringLiteral("index.html"));
    // An index page already on show is not loaded again, which keeps the reader's place in it.
    if (m_browser->source() != topics)
        m_browser->setSource(topics);
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
