#include "Profile.h"

#include "Cp932.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

Profile::Profile(const QString& company, const QString& application)
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, company, application))
{
    // QSettings reads the file only when first asked for a value (sync() and contains() do not
    // read it): ask for them all, so that the status tells whether the file could be read.
    m_settings->allKeys();
    if (m_settings->status() == QSettings::FormatError) {
        const QString file = m_settings->fileName();
        m_settings.reset();
        // A name of its own, also for a second unreadable file within the same second.
        const QString stem = file + QStringLiteral(".broken-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QString backup = stem;
        for (int n = 2; QFile::exists(backup); ++n)
            backup = stem + QStringLiteral("-%1").arg(n);
        QFile::rename(file, backup);
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, company, application);
    }
}

Profile::~Profile() = default;

QString Profile::Key(const char* section, const char* entry) const
{
    return cp932::ToUnicode(std::string_view(section)) + QLatin1Char('/') + cp932::ToUnicode(std::string_view(entry));
}

bool Profile::Contains(const char* section, const char* entry) const
{
    return m_settings->contains(Key(section, entry));
}

std::optional<int> Profile::GetInt(const char* section, const char* entry) const
{
    const QVariant v = m_settings->value(Key(section, entry));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    // Settings files hold text; QVariant's own conversion would wrap a number beyond int's range
    // around to another one without a word.
    const int value = v.typeId() == QMetaType::QString ? v.toString().toInt(&ok) : v.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<CString> Profile::GetString(const char* section, const char* entry) const
{
    const QVariant v = m_settings->value(Key(section, entry));
    if (!v.isValid())
        return std::nullopt;
    CString text;
    if (!cp932::FromUnicode(v.toString(), text))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> Profile::GetBinary(const char* section, const char* entry) const
{
    const QVariant v = m_settings->value(Key(section, entry));
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

bool Profile::WriteInt(const char* section, const char* entry, int value)
{
    m_settings->setValue(Key(section, entry), value);
    return Sync();
}

bool Profile::WriteString(const char* section, const char* entry, const char* value)
{
    m_settings->setValue(Key(section, entry), cp932::ToUnicode(std::string_view(value ? value : "")));
    return Sync();
}

bool Profile::WriteBinary(const char* section, const char* entry, const QByteArray& value)
{
    m_settings->setValue(Key(section, entry), value);
    return Sync();
}

bool Profile::Sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
