// SPDX-License-Identifier: MIT
#pragma once
// The per-user profile: sections and named values in the settings file
// $XDG_CONFIG_HOME/<company>/<application>.conf. Every write reaches the file at once. A link is
// followed: the file it names is read and written, and the link stays.
#include "CString.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// A value in the profile: its section and its name. A program declares each of its values once and
// reads and writes it through that one declaration.
struct ProfileEntry {
    const char* section;
    const char* entry;
};

class Profile {
public:
    // A settings file that cannot be read is moved aside as a backup, so that the next write does not
    // replace it with almost nothing. Where something other than a regular file stands in its place (a
    // fifo, a device, a directory), it is neither read, written nor moved: the values start from the
    // defaults and last as long as the program, and one line on standard error says why.
    Profile(const QString& company, const QString& application);
    ~Profile();

    std::optional<int> GetInt(const char* section, const char* entry) const;
    std::optional<CString> GetString(const char* section, const char* entry) const;
    std::optional<QByteArray> GetBinary(const char* section, const char* entry) const;
    bool WriteInt(const char* section, const char* entry, int value);
    bool WriteString(const char* section, const char* entry, const char* value);
    bool WriteBinary(const char* section, const char* entry, const QByteArray& value);
    bool Contains(const char* section, const char* entry) const;

private:
    QString Key(const char* section, const char* entry) const;
    QVariant Value(const char* section, const char* entry) const;
    // Sets the value and writes the file; false when it could not be written.
    bool Store(const char* section, const char* entry, const QVariant& value);

    QString m_fileName;
    // Null when the settings file is not one to read or write.
    std::unique_ptr<QSettings> m_settings;
    QVariantHash m_unsaved;
};
