// SPDX-License-Identifier: MIT
#pragma once
// The program's command line, `kolvar [FILE]` with the help and version options, read the same way
// before the window system starts and after: Qt's own options (-platform, -session, -style, ...) are
// accepted and left to Qt, which takes them out of the arguments once the application object exists.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class CommandLine {
public:
    enum Request { OpenWindow, ShowHelp, ShowVersion, Refused };

    // The arguments start with the program's name; the description heads the help.
    explicit CommandLine(const QStringList& arguments, const QString& description = QString());

    Request GetRequest() const { return m_request; }
    // Help, the version and a refused command line are printed and end the program at once: they
    // need no window, no display and no settings.
    bool EndsAtOnce() const { return m_request != OpenWindow; }
    // The file to open, as given; empty for none.
    QString FileName() const { return m_fileName; }
    // What the program prints for help, the version or a refusal, each ending in a line feed.
    QString Output() const;
    // The program's exit code after printing: 0 for help and the version, 2 for a refusal.
    int ExitCode() const { return m_request == Refused ? 2 : 0; }

private:
    QString HelpText() const;

    QCommandLineParser m_parser;
    // The options the help describes, in its order.
    QList<QCommandLineOption> m_options;
    Request m_request = OpenWindow;
    QString m_fileName;
    QString m_refusal;
    // A refusal for too many files shows the usage too; one for an unknown option names it alone.
    bool m_refusalShowsHelp = false;
    QString m_description;
    QString m_programName;
};
