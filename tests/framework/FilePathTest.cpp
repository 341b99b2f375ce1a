// SPDX-License-Identifier: MIT
#include "FilePath.h"
#include "ModalAnswers.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Checks when two paths count as one file and which names may be passed on in code page 932. The
// first test compares real files under several spellings; the second queues a click for each
// expected message box and then reads the message. Utf8 builds the path strings for the
// comparison.
CString Utf8(const QString& path)
{
    return CString(path.toUtf8().toStdString());
}

TEST(FilePathTest, TheSameFileIsFoundUnderEverySpellingOfItsPath)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", "x");
    env.WriteFile("r4.tel", "y");
    // The folder has to exist for "./sub/../R4.tel" to resolve on disk.
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("sub"));
    // The link's target is relative, so it is looked up in the folder that holds the link.
    ASSERT_EQ(::symlink("R4.tel", QFile::encodeName(env.WorkDir() + "/link.tel").constData()), 0);
    const CString full = Utf8(env.WorkDir() + "/R4.tel");

    struct Case {
        CString a, b;
        bool same;
    };
    const Case cases[] = {
        {"R4.tel", full, true},
        {"./sub/../R4.tel", full, true},
        {"link.tel", full, true},
        {"r4.tel", full, false}, // letter case makes another file here
        {"R5.tel", "R5.tel", false}, // a file that does not exist has no canonical path
        {"", "", false},
        {"", full, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxIsSameFile(c.a, c.b), c.same) << c.a.GetString() << " / " << c.b.GetString();
}

TEST(FilePathTest, ANameCodePage932CannotHoldIsRefusedWithAMessageNamingIt)
{
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);
    CString out;
    EXPECT_FALSE(AfxAcceptFileName(QString::fromUtf8("/tmp/café/R4.tel"), out));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("/tmp/café/R4.tel")));

    // A wave dash encodes, but its bytes read back as a full-width tilde: another file.
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);
    EXPECT_FALSE(AfxAcceptFileName(QString::fromUtf8("/tmp/R\u301c4.tel"), out));
    EXPECT_TRUE(seen.text.contains(QString::fromUtf8("/tmp/R\u301c4.tel")));

    // No click is queued here: an accepted name is expected to show no box, and its converted
    // bytes arrive in out.
    EXPECT_TRUE(AfxAcceptFileName(QString::fromUtf8("/tmp/電話帳/R4.tel"), out));
    EXPECT_EQ(out, Sjis("/tmp/電話帳/R4.tel"));
}

} // namespace
