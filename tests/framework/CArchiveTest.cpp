// SPDX-License-Identifier: MIT
#include "CArchive.h"
#include "CFile.h"
#include "FaultyFileLayer.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks how an archive turns file bytes into lines and writes back into file bytes, using real
// files in a test directory. Loading cases go through ReadLines, which stores the bytes, reopens
// the file and collects lines until ReadString reports the end. Storing cases go through
// WrittenBy, which lets a callback write, closes everything and returns what the file then holds.
// The error tests open their file first and then set up a FaultyFileLayer, so that the failure
// strikes a read or write.
std::vector<std::string> ReadLines(const TestEnvironment& env, const std::string& bytes, int bufferSize = 64 * 1024)
{
    // The size is passed explicitly because the bytes may contain NULs, which would otherwise cut
    // the test data short.
    env.WriteFile("R4.tel", QByteArray(bytes.data(), qsizetype(bytes.size())));
    CFile file;
    EXPECT_TRUE(file.Open("R4.tel", CFile::modeRead));
    CArchive archive(&file, CArchive::load, bufferSize);
    EXPECT_TRUE(archive.IsLoading());
    std::vector<std::string> lines;
    CString line;
    while (archive.ReadString(line))
        lines.push_back(line.str());
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Cases with a NUL give their length, since a plain literal would stop at it. In the nine bytes of
// "NulEndsTheText" the NUL ends the first line's text at "ab", "cd" is dropped up to the line end,
// and reading goes on with "ef".
const LineCase kLineCases[] = {
    {"EmptyFile", "", {}},
    {"CrLfLines", "a\r\nb\r\n", {"a", "b"}},
    {"LfLines", "a\nb\n", {"a", "b"}},
    {"LastLineWithoutLineEnd", "a\r\nb", {"a", "b"}},
    {"EmptyLineInTheMiddle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    {"OnlyALineEnd", "\r\n", {""}},
    {"TwoEmptyLines", "\n\n", {"", ""}},
    {"NulEndsTheText", std::string("ab\0cd\r\nef", 9), {"ab", "ef"}},
    {"NulAtTheStart", std::string("\0abc\r\n", 6), {""}},
    {"LoneCrStaysInTheText", "a\rb\r\n", {"a\rb"}},
    {"CrAtTheEndOfTheFile", "a\r", {"a\r"}},
    {"CrBeforeCrLf", "a\r\r\n", {"a\r"}},
    {"CrBeforeANul", std::string("a\r\0\n", 4), {"a\r"}},
    {"DoubleByteTextUntouched", "\x83\x41\x83\x4e\r\n\xfa\x5c", {"\x83\x41\x83\x4e", "\xfa\x5c"}},
};

// GoogleTest finds this by argument type and prints the case name in place of the raw bytes.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ArchiveLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ArchiveLineTest, SplitsTheFileIntoLines)
{
    TestEnvironment env;
    EXPECT_EQ(ReadLines(env, GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Rules, ArchiveLineTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArchiveTest, LinesRunningOverTheBufferEndAreWhole)
{
    // Lines that end just before, on and just after the end of a 1024-byte buffer, the CR and the LF
    // of a line end split between two fillings, and a line several buffers long.
    TestEnvironment env;
    // With full buffers, length 1022 puts CR and LF in the last two bytes, 1023 leaves the LF to
    // the next filling, and 1024 fills the buffer with text alone.
    for (std::size_t length = 1018; length <= 1026; ++length) {
        const std::string first(length, 'x');
        const std::string second(3000, 'y');
        const auto lines = ReadLines(env, first + "\r\n" + second + "\r\nz", 1024);
        ASSERT_EQ(lines, (std::vector<std::string>{first, second, "z"})) << length;
    }
}

// What a storing archive with a 1024-byte buffer makes of the writes: the file's bytes.
std::string WrittenBy(const TestEnvironment& env, const std::function<void(CArchive&)>& write)
{
    {
        CFile file;
        EXPECT_TRUE(file.Open("R4.tel", CFile::modeCreate | CFile::modeWrite));
        CArchive archive(&file, CArchive::store, 1024);
        EXPECT_TRUE(archive.IsStoring());
        write(archive);
        // The archive closes before its file, because text still in its buffer has to be written
        // while the file is open.
        archive.Close();
        file.Close();
    }
    return env.ReadFile("R4.tel").toStdString();
}

TEST(ArchiveTest, WritesTheTextWithoutTerminatingNulAcrossManyBuffers)
{
    TestEnvironment env;
    std::string expected;
    const std::string written = WrittenBy(env, [&](CArchive& archive) {
        for (int i = 0; i < 500; ++i) {
            const std::string line = "NAME" + std::to_string(i) + "     03-" + std::to_string(i) + "\r\n";
            archive.WriteString(line.c_str());
            expected += line;
        }
        // An empty string must add nothing, not even a NUL, so expected stays unchanged.
        archive.WriteString("");
    });
    EXPECT_EQ(written, expected);
}

TEST(ArchiveTest, BlocksSmallerAndLargerThanTheBufferKeepTheirPlaceAmongTheText)
{
    // Blocks around the buffer's size go through it or past it; either way the file holds
    // everything in the order written.
    TestEnvironment env;
    std::string expected;
    const std::string written = WrittenBy(env, [&](CArchive& archive) {
        char fill = 'a';
        // Each block has its own letter, so a swapped or lost block shows. The two of 700 bytes
        // fit the buffer singly but not together, and size 0 leaves just its bar.
        for (UINT size : {1u, 1023u, 1024u, 1025u, 0u, 5000u, 700u, 700u}) {
            const std::string block(size, fill++);
            archive.WriteString("|");
            archive.Write(block.data(), size);
            expected += "|" + block;
        }
    });
    EXPECT_EQ(written, expected);
}

TEST(ArchiveTest, AReadErrorTravelsAsAFileException)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", QByteArray(5000, 'a'));
    CFile file;
    ASSERT_TRUE(file.Open("R4.tel", CFile::modeRead));
    CArchive archive(&file, CArchive::load, 1024);
    FaultyFileLayer layer;
    layer.readError = EIO;
    // The 5000 bytes hold no line end, so one ReadString needs several fillings of 1024: the first
    // succeeds and the second fails in the middle of the line.
    layer.readFailsAt = 2;
    CString line;
    try {
        archive.ReadString(line);
        FAIL() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::hardIO);
    }
}

TEST(ArchiveTest, AWriteErrorTravelsAsAFileException)
{
    TestEnvironment env;
    CFile file;
    ASSERT_TRUE(file.Open("R4.tel", CFile::modeCreate | CFile::modeWrite));
    CArchive archive(&file, CArchive::store, 1024);
    FaultyFileLayer layer;
    layer.writeError = ENOSPC;
    // Five bytes stay in the buffer, so this call must not throw; the disk error appears when
    // Close writes them out.
    archive.WriteString("short");
    EXPECT_THROW(archive.Close(), CFileException);
}

} // namespace
