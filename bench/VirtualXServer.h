// SPDX-License-Identifier: MIT
#pragma once
// An X server of the benchmark's own (Xvfb) on a display nobody uses, for as long as the object
// lives: the start-up measured under a real X server, beside the offscreen platform.
#include <QProcess>
#include <QString>

class VirtualXServer {
public:
    // Starts Xvfb when it is installed and waits until it accepts connections.
    VirtualXServer();
    // Ends the server by its process id.
    ~VirtualXServer();
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // The display to set as DISPLAY (":N"); empty when Xvfb is not installed or did not start.
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
