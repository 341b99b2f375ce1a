// SPDX-License-Identifier: MIT
#pragma once
// A fresh working directory and settings home per test, and helpers for driving the framework.
#include "CString.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

void LoadTestResources();

// Puts XDG_CONFIG_HOME and the current directory into new temporary directories for the lifetime
// of the object, and restores both afterwards.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString WorkDir() const { return m_work.path(); }
    QString ConfigHome() const { return m_config.path(); }
    QString SettingsFile() const;

    // Writes a file of raw bytes in the working directory (or at an absolute path).
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;

private:
    QTemporaryDir m_work;
    QTemporaryDir m_config;
    QByteArray m_oldConfig;
    bool m_hadConfig;
    QString m_oldDir;
};

// Code page 932 bytes from UTF-8 text, for readable test tables.
CString Sjis(const char* utf8);

// The id of a process that has ended, as that of a killed save would be.
long DeadProcessId();

// Deletes the windows and frames whose deletion waits for the event loop to come back.
void FlushDeferredDeletes();
