// SPDX-License-Identifier: MIT
// Reading a file ends: at the size the file had when it was opened, however it grows meanwhile; and a
// file that reports no size but goes on yielding data is refused once the limit is read.
#include "CFile.h"
#include "TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace {

// Reads the file to its end in buffers of 64 KiB; the number of bytes read.
std::uint64_t ReadToEnd(CFile& file)
{
    std::vector<char> buffer(64 * 1024);
    std::uint64_t total = 0;
    while (const UINT n = file.Read(buffer.data(), UINT(buffer.size())))
        total += n;
    return total;
}

TEST(BoundedReadTest, AFileThatGrowsAfterTheOpenEndsAtItsSizeThen)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", QByteArray(100 * 1024 + 7, 'A'));
    CFile file;
    ASSERT_TRUE(file.Open("R4.tel", CFile::modeRead));
    QFile grower(env.WorkDir() + "/R4.tel");
    ASSERT_TRUE(grower.open(QIODevice::Append));
    grower.write(QByteArray(1024 * 1024, 'B'));
    grower.flush();

    EXPECT_EQ(ReadToEnd(file), 100u * 1024 + 7);
}

TEST(BoundedReadTest, ASystemFileWithoutASizeIsReadWhole)
{
    struct stat status;
    ASSERT_EQ(::stat("/proc/self/status", &status), 0);
    ASSERT_EQ(status.st_size, 0);
    CFile file;
    ASSERT_TRUE(file.Open("/proc/self/status", CFile::modeRead));
    EXPECT_GT(ReadToEnd(file), 0u);
}

TEST(BoundedReadTest, AFileWithoutASizeThatGoesOnPastTheLimitIsRefused)
{
    CFile file;
    if (!file.Open("/proc/self/pagemap", CFile::modeRead))
        GTEST_SKIP() << "/proc/self/pagemap cannot be read here";
    std::vector<char> buffer(1024 * 1024);
    std::uint64_t total = 0;
    try {
        while (const UINT n = file.Read(buffer.data(), UINT(buffer.size())))
            total += n;
        FAIL() << "read to an end after " << total << " bytes";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileTooLarge);
        EXPECT_EQ(e.m_strFileName, CString("/proc/self/pagemap"));
    }
    EXPECT_EQ(total, CFile::kUnsizedReadLimit);
}

} // namespace
