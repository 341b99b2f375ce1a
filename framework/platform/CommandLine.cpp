// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Resources.h"

#include <QCoreApplication>

namespace {
// The options every Qt program takes, as Qt's own documentation lists them for X11 and Wayland; a
// restart by the session manager passes -session.
const char* const kQtOptionsWithValue[] = {"style", "stylesheet", "platform", "platformpluginpath", "platformtheme",
                                           "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "display", "geometry", "qmljsdebugger", "fontengine"};
const char* const kQtFlags[] = {"widgetcount", "reverse"};

void AddQtOption(QCommandLineParser& parser, const char* name, bool withValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (withValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}
} // namespace

CommandLine::CommandLine(const QStringList& arguments, const QString& description) : m_description(description)
{
    // Qt's options are single words after one dash, like -platform; ours are -h, -?, -v or long ones.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(description);
    // Qt's own help option describes itself in English and offers --help-all, which lists Qt's
    // options in English too: ours is described in Japanese and has no such companion.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QString::fromUtf8("オプションの説明を表示する。"));
    m_parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QString::fromUtf8("バージョン情報を表示する。"));
    m_parser.addOption(version);
    for (const char* name : kQtOptionsWithValue)
        AddQtOption(m_parser, name, true);
    for (const char* name : kQtFlags)
        AddQtOption(m_parser, name, false);
    m_parser.addPositionalArgument(QString::fromUtf8("ファイル"), QString::fromUtf8("開く電話帳ファイル"),
                                   QString::fromUtf8("[ファイル]"));

    if (!m_parser.parse(arguments)) {
        m_request = Refused;
        m_refusal = m_parser.errorText() + QLatin1Char('\n');
        return;
    }
    if (m_parser.isSet(help)) {
        m_request = ShowHelp;
        return;
    }
    if (m_parser.isSet(version)) {
        m_request = ShowVersion;
        return;
    }
    const QStringList files = m_parser.positionalArguments();
    if (files.size() > 1) {
        m_request = Refused;
        m_refusal = QString::fromUtf8("開けるファイルは 1 つだけです。\n");
        m_refusalShowsHelp = true;
        return;
    }
    if (!files.isEmpty())
        m_fileName = files.constFirst();
}

QString CommandLine::Output() const
{
    switch (m_request) {
    case ShowHelp:
        return m_parser.helpText();
    case ShowVersion:
        return m_description + QLatin1Char(' ') + AfxGetVersionText() + QLatin1Char('\n');
    case Refused:
        return m_refusalShowsHelp ? m_refusal + m_parser.helpText() : m_refusal;
    case OpenWindow:
        break;
    }
    return QString();
}
