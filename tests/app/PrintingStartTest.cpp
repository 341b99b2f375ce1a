// SPDX-License-Identifier: MIT
// The program itself started with a command line that only prints: without a display, in an empty
// or a damaged settings home, it prints, ends with its code and leaves every file as it found it.
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <map>

namespace {

struct PrintingCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    bool onStandardError;
    const char* output; // a part of what is printed
};

void PrintTo(const PrintingCase& c, std::ostream* os)
{
    *os << c.name;
}

const PrintingCase kCases[] = {
    {"Version", {"--version"}, 0, false, "ポルメナ 2.0.0.1"},
    {"Help", {"--help"}, 0, false, "[ファイル]"},
    {"HelpBesideAFile", {"R4.tel", "-h"}, 0, false, "--version"},
    {"HelpAfterQtsOwnOption", {"-style", "fusion", "-?"}, 0, false, "[ファイル]"},
    {"UnknownOption", {"--bogus"}, 2, true, "bogus"},
    {"TwoFiles", {"R4.tel", "R5.tel"}, 2, true, "1 つだけ"},
};

// Every file under the folder, with its bytes.
std::map<QString, QByteArray> Files(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }
    return files;
}

class PrintingStartTest : public ::testing::TestWithParam<PrintingCase> {
protected:
    // Runs the program with no display to reach, in the test's working directory and settings home.
    void Run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), env.ConfigHome());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(env.WorkDir());
        program.start(QStringLiteral(KOLVAR_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
    }

    void ExpectPrinted(const PrintingCase& c)
    {
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE((c.onStandardError ? err : out).contains(QString::fromUtf8(c.output))) << out.toStdString()
                                                                                          << err.toStdString();
        if (c.onStandardError) {
            EXPECT_TRUE(out.isEmpty()) << out.toStdString();
        }
    }

    TestEnvironment env;
    QProcess program;
};

TEST_P(PrintingStartTest, InAnEmptySettingsHomeWritesNoFile)
{
    Run(GetParam().arguments);
    ExpectPrinted(GetParam());
    EXPECT_TRUE(Files(env.ConfigHome()).empty());
    EXPECT_TRUE(Files(env.WorkDir()).empty());
}

TEST_P(PrintingStartTest, LeavesUnreadableSettingsWhereAndAsTheyAre)
{
    const QByteArray broken = "[Settings\nDirectory=/tmp\nLeft_Position=30\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(env.SettingsFile()).path()));
    env.WriteFile(env.SettingsFile(), broken);
    const auto before = Files(env.ConfigHome());
    ASSERT_EQ(before.size(), 1u);
    Run(GetParam().arguments);
    ExpectPrinted(GetParam());
    EXPECT_EQ(Files(env.ConfigHome()), before);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, PrintingStartTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
