// SPDX-License-Identifier: MIT
// `kolvar [ファイル]` with the standard options.
#include "CCommandLineInfo.h"
#include "CWinApp.h"
#include "ModalHook.h"
#include "CommandLine.h"
#include "TerminalColumns.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// An application started with the given arguments.
class StartedApp : public CWinApp {
public:
    explicit StartedApp(const std::vector<const char*>& arguments)
    {
        m_strAppName = Sjis("ポルメナ");
        // The program's own name comes first, as in any argument list; the case rows leave it out.
        m_arguments << QStringLiteral("kolvar");
        for (const char* a : arguments)
            m_arguments << QString::fromUtf8(a);
    }

protected:
    // Takes the place of the test process's own arguments, which belong to the test runner.
    QStringList GetCommandLineArguments() const override { return m_arguments; }

private:
    QStringList m_arguments;
};

// One row checks both ParseCommandLine and CommandLine. The texts are UTF-8; the file name is
// turned into code page 932 before it is compared.
struct CommandLineCase {
    std::vector<const char*> arguments;
    CCommandLineInfo::ShellCommand command;
    const char* fileName;
    const char* output; // a part of what is printed
};

// After "--" everything is a file name, which is the only way to open one that starts with a dash:
// "--helpful.tel" alone is a bad option. Help wins over a file name given with it, and a second
// file name is an error.
const CommandLineCase kCases[] = {
    {{}, CCommandLineInfo::FileNew, "", ""},
    {{"R4.tel"}, CCommandLineInfo::FileOpen, "R4.tel", ""},
    {{"/books/電話帳.tel"}, CCommandLineInfo::FileOpen, "/books/電話帳.tel", ""},
    {{"--", "-odd.tel"}, CCommandLineInfo::FileOpen, "-odd.tel", ""},
    {{"--", "--help"}, CCommandLineInfo::FileOpen, "--help", ""},
    {{"--help"}, CCommandLineInfo::ShowHelp, "", "[ファイル]"},
    {{"-h"}, CCommandLineInfo::ShowHelp, "", "--version"},
    {{"-?"}, CCommandLineInfo::ShowHelp, "", "オプションの説明を表示する。"},
    {{"R4.tel", "--help"}, CCommandLineInfo::ShowHelp, "", "[ファイル]"},
    {{"--version"}, CCommandLineInfo::ShowVersion, "", "ポルメナ 2.0.0.1"},
    {{"-v"}, CCommandLineInfo::ShowVersion, "", "ポルメナ 2.0.0.1"},
    {{"--bogus"}, CCommandLineInfo::BadCommandLine, "", "bogus"},
    {{"--helpful.tel"}, CCommandLineInfo::BadCommandLine, "", "helpful.tel"},
    {{"--help-all"}, CCommandLineInfo::BadCommandLine, "", "help-all"},
    {{"R4.tel", "R5.tel"}, CCommandLineInfo::BadCommandLine, "", "[ファイル]"},
    // Qt's own options, as a session manager's restart or a person passes them, are Qt's business.
    {{"-session", "10d7a2c3e4f5"}, CCommandLineInfo::FileNew, "", ""},
    {{"-style=fusion", "R4.tel"}, CCommandLineInfo::FileOpen, "R4.tel", ""},
    {{"--platform", "offscreen", "-reverse", "R4.tel"}, CCommandLineInfo::FileOpen, "R4.tel", ""},
    {{"-display", ":0", "--version"}, CCommandLineInfo::ShowVersion, "", "2.0.0.1"},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ArgumentsGiveTheShellCommandAndWhatIsPrinted)
{
    const CommandLineCase& c = GetParam();
    StartedApp app(c.arguments);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, Sjis(c.fileName));

    // CommandLine is given the same arguments again directly, because StartedApp keeps its list
    // protected.
    QStringList arguments{QStringLiteral("kolvar")};
    for (const char* a : c.arguments)
        arguments << QString::fromUtf8(a);
    const CommandLine line(arguments, QString::fromUtf8("ポルメナ"));
    // Help, version and a bad command line print something and end; a new or opened file lets the
    // program start.
    const bool endsAtOnce = c.command != CCommandLineInfo::FileNew && c.command != CCommandLineInfo::FileOpen;
    EXPECT_EQ(line.EndsAtOnce(), endsAtOnce);
    // Asking for help or the version is a success, so only a bad command line gives 2.
    EXPECT_EQ(line.ExitCode(), c.command == CCommandLineInfo::BadCommandLine ? 2 : 0);
    // Every text contains the empty string, so for rows with no expected output the check that
    // counts is the next one.
    EXPECT_TRUE(line.Output().contains(QString::fromUtf8(c.output))) << line.Output().toStdString();
    EXPECT_EQ(line.Output().isEmpty(), !endsAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Kolvar, CommandLineTest, ::testing::ValuesIn(kCases));

// Each of ファイル's four characters takes two columns on a terminal.
TEST(CommandLineHelpTest, DescriptionsStartInOneTerminalColumnWhateverTheScriptOfTheNames)
{
    const CommandLine line({QStringLiteral("kolvar"), QStringLiteral("--help")}, QString::fromUtf8("ポルメナ"));
    const QStringList lines = line.Output().split(QLatin1Char('\n'));
    QList<int> columns;
    for (const char* description : {"オプションの説明を表示する。", "バージョン情報を表示する。", "開く電話帳ファイル"}) {
        // A help line is found by how it ends, since what stands before the description is the
        // part being measured.
        const auto row = std::find_if(lines.begin(), lines.end(),
                                      [&](const QString& l) { return l.endsWith(QString::fromUtf8(description)); });
        // Must be an ASSERT, because row is dereferenced below.
        ASSERT_NE(row, lines.end()) << description;
        // Cuts the description off and measures what is left in terminal columns. Counting
        // characters would take ファイル for 4 instead of 8 and hide a misaligned line.
        columns << AfxTerminalColumns(row->left(row->size() - QString::fromUtf8(description).size()));
    }
    // Compares all three with the first, so the test holds wherever the column happens to be.
    EXPECT_EQ(columns, QList<int>({columns[0], columns[0], columns[0]}));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("使い方: kolvar [オプション] [ファイル]")));
}

TEST(CommandLineHelpTest, TerminalColumnsCountWideCharactersTwice)
{
    EXPECT_EQ(AfxTerminalColumns(QStringLiteral("--help")), 6);
    EXPECT_EQ(AfxTerminalColumns(QString::fromUtf8("ファイル")), 8);
    // Half-width katakana take one column each, and the separate sound mark ﾟ counts as a
    // character of its own: nine in all. The full-width colon below takes two, like the four
    // characters before it.
    EXPECT_EQ(AfxTerminalColumns(QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄ")), 9);
    EXPECT_EQ(AfxTerminalColumns(QString::fromUtf8("電話番号：")), 10);
}

TEST(CommandLineNameTest, FileNameCodePage932CannotHoldIsRefusedWithAMessageNamingIt)
{
    StartedApp app({"café.tel"});
    QString reported;
    // Queued before parsing, because the message box is modal: the action runs while the box is
    // up, and its Return key is what lets ParseCommandLine come back.
    AfxQueueModalAction([&reported](QWidget* dialog) {
        // Qt gives the label that holds a message box's text this object name.
        reported = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::BadCommandLine);
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
    EXPECT_TRUE(reported.contains(QString::fromUtf8("café.tel")));
    // False tells the caller not to go on starting up.
    EXPECT_FALSE(app.ProcessShellCommand(info));
}

} // namespace
