// SPDX-License-Identifier: MIT
// Reading a phone book into records and writing records back as lines, without any window: a sink
// that keeps what it is handed and a source over a vector stand in for the list.
#include "CArchive.h"
#include "CFile.h"
#include "FaultyFileLayer.h"
#include "PhoneBookLines.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// Owns every record it receives, so those handed over before a read fails can still be counted
// afterwards.
class KeepingSink : public RecordSink {
public:
    std::vector<std::unique_ptr<CAccessPoint>> records;
    void Receive(std::unique_ptr<CAccessPoint> record) override { records.push_back(std::move(record)); }
    Texts TextsSoFar() const
    {
        Texts texts;
        for (const auto& record : records)
            texts.emplace_back(record->m_strName.str(), record->m_strTel.str());
        return texts;
    }
};

// Holds bare pointers that may be null; the records belong to the fixture and must outlive the
// writing.
class VectorSource : public RecordSource {
public:
    std::vector<CAccessPoint*> records;
    // The indexes asked for, in the order asked.
    std::vector<std::size_t> asked;
    std::size_t Count() override { return records.size(); }
    const CAccessPoint* At(std::size_t index) override
    {
        asked.push_back(index);
        // An index past the end throws instead of reading stray memory.
        return records.at(index);
    }
};

// Carries records through real files in the test's folder: Read puts bytes in R4.tel and loads
// them into the sink, Write stores the source in R5.tel and returns its bytes. A test can
// therefore feed the result of Write to Read. The sink keeps adding from one Read to the next.
class PhoneBookLinesTest : public ::testing::Test {
protected:
    void Read(const QByteArray& bytes)
    {
        env.WriteFile("R4.tel", bytes);
        CFile file;
        ASSERT_TRUE(file.Open("R4.tel", CFile::modeRead));
        CArchive archive(&file, CArchive::load);
        ReadPhoneBook(archive, sink);
    }
    QByteArray Write()
    {
        CFile file;
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(file.Open("R5.tel", CFile::modeCreate | CFile::modeWrite));
        CArchive archive(&file, CArchive::store);
        WritePhoneBook(archive, source);
        // The archive buffers what it is given, so it is closed first to pass the rest on to the
        // file, and the file is closed before its bytes are read back.
        archive.Close();
        file.Close();
        return env.ReadFile("R5.tel");
    }
    CAccessPoint* Record(const char* name, const char* tel)
    {
        // Each record is allocated on its own, so the pointer returned stays valid as the vector
        // grows.
        owned.push_back(std::make_unique<CAccessPoint>());
        owned.back()->m_strName = name;
        owned.back()->m_strTel = tel;
        return owned.back().get();
    }

    TestEnvironment env;
    KeepingSink sink;
    VectorSource source;
    std::vector<std::unique_ptr<CAccessPoint>> owned;
};

TEST_F(PhoneBookLinesTest, EachLineReachesTheSinkAsARecordInFileOrder)
{
    // The name is the first ten characters, the eleventh is skipped whatever it is (here X), and
    // the number follows without its trailing spaces. An empty line still gives a record, and so
    // does a last line without a line end.
    Read("TOKYO      03-1111\r\n\nOSAKA     X06-2222  \r\nNAGOYA");
    EXPECT_EQ(sink.TextsSoFar(), (Texts{{"TOKYO", "03-1111"}, {"", ""}, {"OSAKA", "06-2222"}, {"NAGOYA", ""}}));
}

TEST_F(PhoneBookLinesTest, RecordsAreHandedOverBeforeTheRestOfTheFileIsRead)
{
    QByteArray bytes;
    // 20000 lines of 20 bytes make 400000 bytes, more than the first read takes in, so the failure
    // set below for the second read comes in the middle of the file.
    for (int i = 0; i < 20000; ++i)
        bytes += "TOKYO      03-1111\r\n";
    FaultyFileLayer layer;
    layer.readError = EIO;
    layer.readFailsAt = 2;

    EXPECT_THROW(Read(bytes), CFileException);
    EXPECT_FALSE(sink.records.empty()) << "the first buffer's records wait for the end of the file";
    EXPECT_LT(sink.records.size(), 20000u);
}

TEST_F(PhoneBookLinesTest, WritesOneCrLfLinePerRecordInTheSourcesOrder)
{
    // The null entry gives no line, the empty record gives a line of padding only, and the
    // twelve-letter name is cut to ten.
    source.records = {Record("OSAKA", "06-2222"), nullptr, Record("", ""), Record("ABCDEFGHIJKL", "1")};
    EXPECT_EQ(Write(), QByteArray("OSAKA      06-2222\r\n           \r\nABCDEFGHIJ 1\r\n"));
}

TEST_F(PhoneBookLinesTest, ALongListIsWrittenInItsOrderEachRecordAskedForOnce)
{
    // Around the distance the writing asks ahead, and well past it.
    for (int count : {1, 15, 16, 17, 33, 1000}) {
        source.records.clear();
        source.asked.clear();
        QByteArray expected;
        for (int i = 0; i < count; ++i) {
            const std::string name = std::to_string(i);
            // Entries 3, 10, 17 and so on are null. They add no line but must still be asked for:
            // 15 entries give 13 lines and 15 indexes.
            source.records.push_back(i % 7 == 3 ? nullptr : Record(name.c_str(), "0"));
            if (source.records.back())
                expected += QByteArray::fromStdString(name).leftJustified(11, ' ') + "0\r\n";
        }
        EXPECT_EQ(Write(), expected) << count;
        std::vector<std::size_t> everyIndex(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < everyIndex.size(); ++i)
            everyIndex[i] = i;
        EXPECT_EQ(source.asked, everyIndex) << count;
    }
}

TEST_F(PhoneBookLinesTest, ARecordHoldingANulIsWrittenAsOneWholeLineAmongTheOthers)
{
    CAccessPoint* withNul = Record("", "");
    // The length is given because a plain C string would end at the NUL.
    withNul->m_strName = CString(std::string_view("NA\0ME", 5));
    // The line break after the NUL would split the record in two if it were written; the text is
    // cut at the NUL, leaving "03".
    withNul->m_strTel = CString(std::string_view("03\0-1111\r\nX", 11));
    source.records = {Record("TOKYO", "03-1111"), withNul, Record("OSAKA", "06-2222")};

    const QByteArray written = Write();

    EXPECT_EQ(written, QByteArray("TOKYO      03-1111\r\nNA         03\r\nOSAKA      06-2222\r\n"));
    Read(written);
    EXPECT_EQ(sink.TextsSoFar(), (Texts{{"TOKYO", "03-1111"}, {"NA", "03"}, {"OSAKA", "06-2222"}}));
}

TEST_F(PhoneBookLinesTest, LinesOfAnyLengthAreWrittenWholeHoweverTheyFallOnTheWritesBetweenThem)
{
    // Over a hundred thousand lines of every short length, as many megabytes of lines are written
    // in blocks, with numbers longer than any block among them.
    QByteArray expected;
    const std::string longNumber(3 << 20, '7');
    // Names run from 0 to 12 characters, so some are cut, and numbers from 0 to 30, which gives
    // lines of 13 to 43 bytes. The number of 3145728 digits comes three times, at 39999, 79999 and
    // 119999.
    for (int i = 0; i < 120000; ++i) {
        const std::string name(std::size_t(i % 13), char('A' + i % 26));
        const std::string tel = i % 40000 == 39999 ? longNumber : std::string(std::size_t(i % 31), char('0' + i % 10));
        source.records.push_back(Record(name.c_str(), tel.c_str()));
        // The expected line comes from the record's own Format, so this checks how lines are
        // joined, not how one is laid out.
        expected += QByteArray::fromStdString(source.records.back()->Format().str()) + "\r\n";
    }
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(Write() == expected);
}

TEST_F(PhoneBookLinesTest, AnEmptySourceWritesAnEmptyFile)
{
    EXPECT_EQ(Write(), QByteArray());
}

TEST_F(PhoneBookLinesTest, WhatIsWrittenReadsBackAsTheSameRecords)
{
    // Spaces in front of a name or number must survive the round trip; only the padding behind
    // them is dropped.
    source.records = {Record("TOKYO", "03-1111"), Record("  OSAKA", " 06 2222"), Record("NAGOYA", "")};
    Read(Write());
    EXPECT_EQ(sink.TextsSoFar(), (Texts{{"TOKYO", "03-1111"}, {"  OSAKA", " 06 2222"}, {"NAGOYA", ""}}));
}

} // namespace
