// SPDX-License-Identifier: MIT
#include "VirtualXServer.h"

#include <QStandardPaths>

namespace {
// Limits each wait separately, not the start or the end as a whole.
constexpr int kStartMilliseconds = 10000;
} // namespace

VirtualXServer::VirtualXServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return;
    // Xvfb chooses a free display and writes its number to standard output once it is ready.
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                             QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
    if (!m_server.waitForStarted(kStartMilliseconds))
        return;
    QByteArray number;
    // The number may arrive in pieces, so reading goes on until its line end; a timeout or the
    // server's exit ends the loop.
    while (!number.contains('\n') && m_server.waitForReadyRead(kStartMilliseconds))
        number += m_server.readAllStandardOutput();
    // Only a complete line counts: "7\n" becomes ":7", otherwise the display stays empty.
    if (number.contains('\n'))
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

VirtualXServer::~VirtualXServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(kStartMilliseconds))
        m_server.kill();
    // Collects the process after a kill; returns at once if it has already ended.
    m_server.waitForFinished(kStartMilliseconds);
}
