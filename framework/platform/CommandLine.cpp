// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Resources.h"
#include "TerminalColumns.h"

#include <QCoreApplication>

namespace {
// The options every Qt program takes, as Qt's own documentation lists them for X11 and Wayland; a
// restart by the session manager passes -session.
const char* const kQtOptionsWithValue[] = {"style", "stylesheet", "platform", "platformpluginpath", "platformtheme",
                                           "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "display", "geometry", "qmljsdebugger", "fontengine"};
const char* const kQtFlags[] = {"widgetcount", "reverse"};

const char* const kArgument = "ファイル";
const char* const kArgumentDescription = "開く電話帳ファイル";

void AddQtOption(QCommandLineParser& parser, const char* name, bool withValue)
{
    QCommandLineOption option(QString::fromLatin1(name));
    if (withValue)
        option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

// One line of a help table: the name, then the description at the table's column.
QString HelpRow(const QString& name, int nameColumns, const QString& description)
{
    const int padding = nameColumns - AfxTerminalColumns(name);
    return QStringLiteral("  ") + name + QString(padding + 2, QLatin1Char(' ')) + description + QLatin1Char('\n');
}
} // namespace

CommandLine::CommandLine(const QStringList& arguments, const QString& description)
    : m_description(description), m_programName(arguments.value(0))
{
    // Qt's options are single words after one dash, like -platform; ours are -h, -?, -v or long ones.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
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
    m_options = {help, version};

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
        return HelpText();
    case ShowVersion:
        return m_description + QLatin1Char(' ') + AfxGetVersionText() + QLatin1Char('\n');
    case Refused:
        return m_refusalShowsHelp ? m_refusal + HelpText() : m_refusal;
    case OpenWindow:
        break;
    }
    return QString();
}

// Qt's help lines its descriptions up by characters, which puts a Japanese argument name's description
// out of line on a terminal, where each of its characters takes two columns: this help counts columns.
QString CommandLine::HelpText() const
{
    const QString argument = QString::fromUtf8(kArgument);
    QStringList names;
    for (const QCommandLineOption& option : m_options) {
        QStringList dashed;
        for (const QString& name : option.names())
            dashed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        names << dashed.join(QStringLiteral(", "));
    }
    int nameColumns = AfxTerminalColumns(argument);
    for (const QString& name : names)
        nameColumns = qMax(nameColumns, AfxTerminalColumns(name));

    QString text = QString::fromUtf8("使い方: ") + m_programName + QString::fromUtf8(" [オプション] [ファイル]\n");
    if (!m_description.isEmpty())
        text += m_description + QLatin1Char('\n');
    text += QString::fromUtf8("\nオプション:\n");
    for (qsizetype i = 0; i < m_options.size(); ++i)
        text += HelpRow(names[i], nameColumns, m_options[i].description());
    text += QString::fromUtf8("\n引数:\n") + HelpRow(argument, nameColumns, QString::fromUtf8(kArgumentDescription));
    return text;
}
