// SPDX-License-Identifier: MIT
#include "TestEnvironment.h"

#include "Cp932.h"
#include "KolvarResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>

#include <sys/wait.h>
#include <unistd.h>

// Loads the program's resources and gives a test its own settings home and working directory.
// TestEnvironment saves the old variable and directory before changing them, and its destructor
// puts them back. The other helpers work on files there or stand alone.
void LoadTestResources()
{
    KolvarLoadResources();
}

TestEnvironment::TestEnvironment()
    : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      m_oldDir(QDir::currentPath())
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // QSettings reads the variable once per process: tell it each time.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    QDir::setCurrent(m_work.path());
}

TestEnvironment::~TestEnvironment()
{
    // Leaves the temporary directory before the members' destructors remove it.
    QDir::setCurrent(m_oldDir);
    // The flag tells a variable set to empty text from one not set at all.
    if (m_hadConfig)
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TestEnvironment::SettingsFile() const
{
    return m_config.path() + QString::fromUtf8("/Morvel/ポルメナ.conf");
}

QString TestEnvironment::WriteFile(const QString& name, const QByteArray& bytes) const
{
    // filePath returns an absolute name unchanged.
    const QString path = QDir(m_work.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray TestEnvironment::ReadFile(const QString& name) const
{
    QFile file(QDir(m_work.path()).filePath(name));
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CString Sjis(const char* utf8)
{
    CString out;
    cp932::FromUnicode(QString::fromUtf8(utf8), out);
    return out;
}

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

long DeadProcessId()
{
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffers copied from the parent.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Already waited for, so not even a zombie holds the id.
    return long(child);
}
