// SPDX-License-Identifier: MIT
#include "Profile.h"

#include "Cp932.h"
#include "FileLayer.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

#include <cstdio>

namespace {

// Whether something that is not a regular file stands at the path, links followed: reading a fifo
// would wait for ever, and replacing a device or a directory would destroy what is there.
bool IsThereButNotRegular(const QString& file)
{
    struct stat status;
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

} // namespace

Profile::Profile(const QString& company, const QString& application)
    : m_fileName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + company +
                 QLatin1Char('/') + application + QStringLiteral(".conf"))
{
    AfxFailWritesPastTheSizeLimit();
    if (IsThereButNotRegular(m_fileName)) {
        const QString why = application + QStringLiteral(": ") + m_fileName +
                            QString::fromUtf8(" は通常のファイルではないため、設定を読み込まず保存もしません。既定の設定を使います。");
        std::fprintf(stderr, "%s\n", why.toUtf8().constData());
        return;
    }
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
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
        m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    }
}

Profile::~Profile() = default;

QVariant Profile::Value(const char* section, const char* entry) const
{
    const QString key = Key(section, entry);
    return m_settings ? m_settings->value(key) : m_unsaved.value(key);
}

bool Profile::Store(const char* section, const char* entry, const QVariant& value)
{
    const QString key = Key(section, entry);
    if (!m_settings) {
        m_unsaved.insert(key, value);
        return false;
    }
    m_settings->setValue(key, value);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QString Profile::Key(const char* section, const char* entry) const
{
    return cp932::ToUnicode(std::string_view(section)) + QLatin1Char('/') + cp932::ToUnicode(std::string_view(entry));
}

bool Profile::Contains(const char* section, const char* entry) const
{
    return Value(section, entry).isValid();
}

std::optional<int> Profile::GetInt(const char* section, const char* entry) const
{
    const QVariant v = Value(section, entry);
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
    const QVariant v = Value(section, entry);
    if (!v.isValid())
        return std::nullopt;
    CString text;
    if (!cp932::FromUnicode(v.toString(), text))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> Profile::GetBinary(const char* section, const char* entry) const
{
    const QVariant v = Value(section, entry);
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return v.toByteArray();
}

bool Profile::WriteInt(const char* section, const char* entry, int value)
{
    return Store(section, entry, value);
}

bool Profile::WriteString(const char* section, const char* entry, const char* value)
{
    return Store(section, entry, cp932::ToUnicode(std::string_view(value ? value : "")));
}

bool Profile::WriteBinary(const char* section, const char* entry, const QByteArray& value)
{
    return Store(section, entry, value);
}
