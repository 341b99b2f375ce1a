#pragma once
// The per-user profile: sections and named values in the settings file
// $XDG_CONFIG_HOME/<company>/<application>.conf. Every write reaches the file at once.
#include "CString.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

class Profile {
public:
    // A settings file that cannot be read is moved aside as a backup, so that the next write does not
    // replace it with almost nothing.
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
    bool Sync();
    std::unique_ptr<QSettings> m_settings;
};
