// `kolvar [FILE]` with the standard options.
#include "CCommandLineInfo.h"
#include "CWinApp.h"
#include "ModalHook.h"
#include "TestEnvironment.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An application started with the given arguments.
class StartedApp : public CWinApp {
public:
    explicit StartedApp(const std::vector<const char*>& arguments)
    {
        m_strAppName = Sjis("ポルメナ");
        m_arguments << QStringLiteral("kolvar");
        for (const char* a : arguments)
            m_arguments << QString::fromUtf8(a);
    }

protected:
    QStringList GetCommandLineArguments() const override { return m_arguments; }

private:
    QStringList m_arguments;
};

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
    StartedApp app(c.arguments);
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, Sjis(c.fileName));
    EXPECT_TRUE(info.m_strOutput.contains(QString::fromUtf8(c.output))) << info.m_strOutput.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kolvar, CommandLineTest, ::testing::ValuesIn(kCases));

TEST(CommandLineNameTest, FileNameCodePage932CannotHoldIsRefusedWithAMessageNamingIt)
{
    StartedApp app({"café.tel"});
    QString reported;
    AfxQueueModalAction([&reported](QWidget* dialog) {
        reported = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    CCommandLineInfo info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::BadCommandLine);
    EXPECT_TRUE(info.m_strFileName.IsEmpty());
    EXPECT_TRUE(reported.contains(QString::fromUtf8("café.tel")));
    EXPECT_FALSE(app.ProcessShellCommand(info));
}

} // namespace
