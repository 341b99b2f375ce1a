// `kolvar [FILE]` with the standard options.
#include "CCommandLineInfo.h"
#include "CWinApp.h"
#include "ModalHook.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CommandLineCase {
    std::vector<const char*> arguments;
    CCommandLineInfo::ShellCommand command;
    const char* fileName;
    const char* output; // a part of what is printed
};

const CommandLineCase kCases[] = {
    {{}, CCommandLineInfo::FileNew, "", ""},
    {{"R4.tel"}, CCommandLineInfo::FileOpen, "R4.tel", ""},
    {{"/books/電話帳.tel"}, CCommandLineInfo::FileOpen, "/books/電話帳.tel", ""},
    {{"--", "-odd.tel"}, CCommandLineInfo::FileOpen, "-odd.tel", ""},
    {{"--help"}, CCommandLineInfo::ShowHelp, "", "[FILE]"},
    {{"-h"}, CCommandLineInfo::ShowHelp, "", "--version"},
    {{"--version"}, CCommandLineInfo::ShowVersion, "", "ポルメナ 2.0.0.1"},
    {{"--bogus"}, CCommandLineInfo::BadCommandLine, "", "bogus"},
    {{"R4.tel", "R5.tel"}, CCommandLineInfo::BadCommandLine, "", "[FILE]"},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ArgumentsGiveTheShellCommand)
{
    const CommandLineCase& c = GetParam();
    CWinApp app;
    app.m_strAppName = Sjis("ポルメナ");
    QStringList arguments{QStringLiteral("kolvar")};
    for (const char* a : c.arguments)
        arguments << QString::fromUtf8(a);
    CCommandLineInfo info;
    app.ParseArguments(arguments, info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, Sjis(c.fileName));
    EXPECT_TRUE(info.m_strOutput.contains(QString::fromUtf8(c.output))) << info.m_strOutput.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kolvar, CommandLineTest, ::testing::ValuesIn(kCases));

TEST(CommandLineNameTest, FileNameCodePage932CannotHoldIsRefusedWithAMessageNamingIt)
{
    CWinApp app;
    app.m_strAppName = Sjis("ポルメナ");
    QString reported;
    AfxQueueModalAction([&reported](QWidget* dialog) {
        reported = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    CCommandLineInfo info;
    app.ParseArguments({QStringLiteral("kolvar"), QString::fromUtf8("café.tel")}, info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::BadCommandLine);
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
    EXPECT_TRUE(reported.contains(QString::fromUtf8("café.tel")));
    EXPECT_FALSE(app.ProcessShellCommand(info));
}

} // namespace
