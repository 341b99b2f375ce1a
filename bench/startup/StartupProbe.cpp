// SPDX-License-Identifier: MIT
// The program itself with one addition: once its main window has been painted for the first time,
// it prints the moment (CLOCK_MONOTONIC, in nanoseconds) and ends. The start-up benchmark starts it
// as a child process and measures from the moment it started it.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == QStringLiteral("MainFrame")) {
            m_seen = true;
            // Once the whole window has been painted, not at its first widget.
            QTimer::singleShot(0, [] {
                timespec now;
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
