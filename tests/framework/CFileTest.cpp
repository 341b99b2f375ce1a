// SPDX-License-Identifier: MIT
#include "CFile.h"
#include "FaultyFileLayer.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Differs from the new contents in both length and bytes, so a partly replaced file cannot pass
// for the old one.
const QByteArray kOldBytes("OLD       03-1111-1111\r\nKEPT      03-2222-2222\r\n");

// Hidden brings in temporaries whose names start with a dot, and System brings in entries such as
// FIFOs and broken links, which Qt would otherwise leave out. A test can thus rely on the list to
// show any leftover.
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Keeps the permission bits and drops the file type. stat follows links, so a link gives the mode
// of its target. A file that cannot be examined gives 0, which does not match the 0640 expected by
// the tests.
mode_t ModeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Saves the bytes in three writes, the way an archive hands over its full buffers.
void SaveInThreeWrites(const char* name, const std::string& bytes)
{
    CFile file;
    CFileException error;
    // Thrown on, so that callers meet a failed open the same way as a failed write or close.
    if (!file.Open(name, CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    // The last write takes the remainder: 300000 bytes go out as three times 100000, while 10
    // bytes would go as 3, 3 and 4.
    const std::size_t third = bytes.size() / 3;
    file.Write(bytes.data(), UINT(third));
    file.Write(bytes.data() + third, UINT(third));
    file.Write(bytes.data() + 2 * third, UINT(bytes.size() - 2 * third));
    // Close completes the save. If a write throws, this line is not reached, and the destructor
    // abandons the save.
    file.Close();
}

class CFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        target = env.WriteFile("R4.tel", kOldBytes);
        // Chosen to differ from what a new file usually gets, which is 0644 under a umask of 022.
        // A save that forgot to carry the mode over would be noticed.
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    }
    TestEnvironment env;
    QString target;
    const std::string newBytes = std::string(300000, 'n');
};

TEST_F(CFileSaveTest, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporary)
{
    SaveInThreeWrites("R4.tel", newBytes);
    EXPECT_EQ(env.ReadFile("R4.tel").toStdString(), newBytes);
    EXPECT_EQ(ModeOf(target), mode_t(0640));
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
}

TEST_F(CFileSaveTest, ANewFileGetsTheUsualPermissions)
{
    SaveInThreeWrites("R5.tel", newBytes);
    // The umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this is 0666 & ~022 = 0644.
    EXPECT_EQ(ModeOf(env.WorkDir() + "/R5.tel"), mode_t(0666 & ~mask));
}

TEST_F(CFileSaveTest, NothingOfTheSaveIsVisibleWhileItIsUnderWay)
{
    // A crash in the middle of the save must leave the old file and nothing else.
    FaultyFileLayer layer;
    int looks = 0;
    // Runs before each write reaches the file, when the save is already open but not complete.
    layer.beforeWrite = [&] {
        ++looks;
        EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
        EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    };
    SaveInThreeWrites("R4.tel", newBytes);
    // One look for each write. Without this count the test would also pass if the hook were not
    // called at all.
    EXPECT_EQ(looks, 3);
}

TEST_F(CFileSaveTest, ALargeFileGoesToTheDiskPartByPartAndARefusalChangesNothing)
{
    // Forty writes of a megabyte: the disk is asked for what is written, in order, while the rest
    // follows; that it refuses is no failure of the save, whose sync decides.
    FaultyFileLayer layer;
    // Only the early requests to write back are refused; the sync itself still works, so the save
    // must succeed.
    layer.writeBackError = EIO;
    const std::string megabyte(1 << 20, 'm');
    {
        CFile file;
        ASSERT_TRUE(file.Open("R4.tel", CFile::modeCreate | CFile::modeWrite));
        for (int i = 0; i < 40; ++i)
            file.Write(megabyte.data(), UINT(megabyte.size()));
        file.Close();
    }
    EXPECT_EQ(QFileInfo(target).size(), 40 << 20);
    // A single request would mean that the data was not passed on part by part.
    ASSERT_GE(layer.writeBacks.size(), 2u);
    off_t next = 0;
    for (const auto& [offset, count] : layer.writeBacks) {
        // Each request has to start where the one before it ended, without a gap or an overlap.
        EXPECT_EQ(offset, next);
        EXPECT_GT(count, 0);
        next = offset + count;
    }
    // Not an equality: the last part may be left to the final sync. The requests must only not
    // reach past the 41943040 bytes written.
    EXPECT_LE(next, off_t(40) << 20);
}

TEST_F(CFileSaveTest, AnAbandonedSaveLeavesTheOldFile)
{
    {
        // Goes out of scope without Close, which is how a save is abandoned. The checks come after
        // the block, when the destructor has run.
        CFile file;
        ASSERT_TRUE(file.Open("R4.tel", CFile::modeCreate | CFile::modeWrite));
        file.Write(newBytes.data(), UINT(newBytes.size()));
    }
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes);
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
}

TEST_F(CFileSaveTest, TheNextSaveRemovesWhatAKilledSaveOfTheFileLeftBehind)
{
    // The number of a process that is not running, so the temporary named after it has no living
    // owner.
    const QString dead = QString::number(DeadProcessId());
    // The form that is cleaned up: a dot, the file's name, ".kolvar-", the process number, a dash,
    // eight characters and ".tmp".
    const QString leftover = ".R4.tel.kolvar-" + dead + "-abcdEFG1.tmp";
    // Near misses that must survive. In order: seven characters instead of eight, no process part,
    // another ending, a temporary of another file, and no dot in front.
    const QStringList unrelated{".R4.tel.kolvar-" + dead + "-abcdEFG.tmp", ".R4.tel.abcdEFG1.tmp", ".R4.tel.notes",
                                ".R5.tel.kolvar-" + dead + "-abcdEFG1.tmp", "R4.tel.kolvar-" + dead + "-abcdEFG1.tmp"};
    for (const QString& name : unrelated + QStringList{leftover})
        env.WriteFile(name, "x");
    SaveInThreeWrites("R4.tel", newBytes);
    QStringList expected = unrelated + QStringList{"R4.tel"};
    // Both lists are sorted, because only the set of names matters and not the order of the
    // listing.
    expected.sort();
    QStringList entries = Entries(env.WorkDir());
    entries.sort();
    EXPECT_EQ(entries, expected);
}

TEST_F(CFileSaveTest, ANamedTemporaryIsLockedWhileItIsWritten)
{
    FaultyFileLayer layer;
    // Forces the temporary that has a name in the directory; an unnamed one could not be found by
    // another save.
    layer.noUnnamedFiles = true;
    int looks = 0;
    layer.beforeWrite = [&] {
        for (const QString& name : Entries(env.WorkDir())) {
            if (name == "R4.tel")
                continue;
            ++looks;
            // The name carries the number of the running process, by which a later save can tell a
            // living owner from a dead one.
            EXPECT_TRUE(name.startsWith(".R4.tel.kolvar-" + QString::number(::getpid()) + "-")) << name.toStdString();
            // A flock lock belongs to the open file description. Opening the file again gives a
            // new one, so the lock conflicts even though both are in the same process.
            const int fd = ::open(QFile::encodeName(env.WorkDir() + "/" + name).constData(), O_RDONLY);
            ASSERT_GE(fd, 0);
            // LOCK_NB makes the attempt fail at once; without it the test would wait for a lock
            // that its own save holds.
            EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0) << "another save could take it for a leftover";
            ::close(fd);
        }
    };
    SaveInThreeWrites("R4.tel", newBytes);
    // One temporary seen at each of the three writes.
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
}

TEST_F(CFileSaveTest, ASymbolicLinkStaysALinkAndItsFileIsReplaced)
{
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("books"));
    ASSERT_TRUE(QFile::rename(target, env.WorkDir() + "/books/R4.tel"));
    // The link text is relative and is resolved from the directory of the link, so it leads to the
    // file just moved into "books".
    ASSERT_EQ(::symlink("books/R4.tel", QFile::encodeName(target).constData()), 0);

    SaveInThreeWrites("R4.tel", newBytes);

    // Renaming the temporary over the link's own path would put a regular file in its place. The
    // save has to find the target first and replace that.
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(env.ReadFile("books/R4.tel").toStdString(), newBytes);
    EXPECT_EQ(ModeOf(env.WorkDir() + "/books/R4.tel"), mode_t(0640));
    EXPECT_EQ(Entries(env.WorkDir() + "/books"), QStringList{"R4.tel"});
}

TEST_F(CFileSaveTest, ThePrivilegedKeepTheFilesOwner)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process can give a file to another user";
    // chown takes bare numbers, so no such user or group need exist. A replacement is a new file
    // and would otherwise belong to the running process.
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4321, 4322), 0);
    SaveInThreeWrites("R4.tel", newBytes);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, uid_t(4321));
    EXPECT_EQ(st.st_gid, gid_t(4322));
}

TEST_F(CFileSaveTest, ADirectoryIsNotReplaced)
{
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    CFile file;
    CFileException error;
    // Refused already at Open, before the caller has written anything.
    EXPECT_FALSE(file.Open("R2.tel", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::isDirectory);
    EXPECT_TRUE(QFileInfo(env.WorkDir() + "/R2.tel").isDir());
}

TEST_F(CFileSaveTest, ANameWhoseBytesAreNotCodePage932IsRefusedAndNothingIsWritten)
{
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open("R\x80.tel", CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badFileName);
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
}

struct SaveFault {
    const char* name;
    // Used in failure messages, whereas the name becomes part of the test's name and may therefore
    // hold only letters, digits and underscores.
    const char* what;
    void (*arm)(FaultyFileLayer&);
    // The CFileException cause expected for the injected errno value, such as diskFull for ENOSPC.
    int cause;
    bool usesLink; // only the unnamed temporary is linked into the directory
};

// Covers the steps of a save from its writes to the final rename. In the first entry two writes
// succeed before the disk is full, so the temporary already holds data when the save fails.
const SaveFault kSaveFaults[] = {
    {"ThirdWriteDiskFull", "the third write finds the disk full", [](FaultyFileLayer& l) { l.writeError = ENOSPC; l.writeFailsAt = 3; },
     CFileException::diskFull, false},
    {"FirstWriteFails", "the first write fails", [](FaultyFileLayer& l) { l.writeError = EIO; }, CFileException::hardIO, false},
    {"SyncFails", "the sync fails", [](FaultyFileLayer& l) { l.fsyncError = EIO; }, CFileException::hardIO, false},
    {"LinkFails", "the link fails", [](FaultyFileLayer& l) { l.linkError = ENOSPC; }, CFileException::diskFull, true},
    {"CloseFails", "the close fails", [](FaultyFileLayer& l) { l.closeError = EIO; }, CFileException::hardIO, false},
    {"RenameFails", "the rename fails", [](FaultyFileLayer& l) { l.renameError = EROFS; }, CFileException::readOnlyDisk, false},
};

void PrintTo(const SaveFault& fault, std::ostream* os)
{
    *os << fault.what;
}

// The bool chooses the kind of temporary: true allows unnamed ones, false forces a named one.
class CFileSaveFaultTest : public CFileSaveTest,
                           public ::testing::WithParamInterface<std::tuple<SaveFault, bool>> {};

TEST_P(CFileSaveFaultTest, AFailedSaveLeavesTheOldFileByteIdenticalAndNoTemporary)
{
    const auto& [fault, unnamedTemporaries] = GetParam();
    if (fault.usesLink && !unnamedTemporaries)
        GTEST_SKIP() << "a named temporary is not linked";
    FaultyFileLayer layer;
    layer.noUnnamedFiles = !unnamedTemporaries;
    fault.arm(layer);

    // Stays at none if nothing is thrown. No fault in the table expects none, so a save that
    // wrongly succeeds fails the comparison below.
    int cause = CFileException::none;
    try {
        SaveInThreeWrites("R4.tel", newBytes);
    } catch (const CFileException& e) {
        cause = e.m_cause;
        // The error names the file the caller asked for, not the temporary on which the step
        // failed.
        EXPECT_EQ(e.m_strFileName, "R4.tel");
    }
    EXPECT_EQ(cause, fault.cause) << fault.what;
    EXPECT_EQ(env.ReadFile("R4.tel"), kOldBytes) << fault.what;
    EXPECT_EQ(ModeOf(target), mode_t(0640));
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"}) << fault.what;
}

// Six faults with two kinds of temporary give twelve tests, of which LinkFailsNamed is skipped.
INSTANTIATE_TEST_SUITE_P(Faults, CFileSaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(kSaveFaults), ::testing::Bool()),
                         [](const auto& info) {
                             // The ending keeps the names distinct, as in SyncFailsUnnamed and
                             // SyncFailsNamed.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Unnamed" : "Named");
                         });

TEST_F(CFileSaveTest, WithoutUnnamedTemporariesANamedOneBesideTheFileIsUsed)
{
    FaultyFileLayer layer;
    layer.noUnnamedFiles = true;
    QStringList seen;
    // Each write overwrites the list, so the one checked is from the last write: R4.tel and its
    // temporary.
    layer.beforeWrite = [&] { seen = Entries(env.WorkDir()); };
    SaveInThreeWrites("R4.tel", newBytes);
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(env.ReadFile("R4.tel").toStdString(), newBytes);
    EXPECT_EQ(ModeOf(target), mode_t(0640));
    EXPECT_EQ(Entries(env.WorkDir()), QStringList{"R4.tel"});
}

TEST(CFileReadTest, ReadsTheBytesAsTheyAre)
{
    TestEnvironment env;
    // The length is given because the data contains a zero byte, at which a plain string would
    // end. CR LF is included to show that line ends are not translated.
    const QByteArray bytes("\x83\x41\x00\r\n\xff", 6);
    env.WriteFile("R4.tel", bytes);
    CFile file;
    ASSERT_TRUE(file.Open("R4.tel", CFile::modeRead));
    char buffer[16];
    // Asking for more than is left is no error: the count tells how much came, and the next read
    // gives 0 at the end of the file.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
    EXPECT_EQ(QByteArray(buffer, 6), bytes);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
}

struct OpenFailure {
    const char* name;
    // The path that is opened, and also the file name expected in the exception.
    const char* what;
    int readOpenError; // injected, or 0
    int cause;
};

void PrintTo(const OpenFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class CFileOpenFailureTest : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(CFileOpenFailureTest, TellsWhyTheFileCannotBeRead)
{
    TestEnvironment env;
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    // The bare name works because the test environment makes its working directory the current
    // one.
    ASSERT_EQ(::mkfifo("R3.tel", 0644), 0);
    env.WriteFile("R4.tel", "x");
    FaultyFileLayer layer;
    layer.readOpenError = GetParam().readOpenError;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(GetParam().what, CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, GetParam().cause);
    // The name comes back exactly as it was passed in, even when its bytes were the reason for the
    // refusal.
    EXPECT_EQ(error.m_strFileName, GetParam().what);
    EXPECT_FALSE(error.GetReason().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Causes, CFileOpenFailureTest,
                         ::testing::Values(OpenFailure{"Missing", "R1-12.tel", 0, CFileException::fileNotFound},
                                           OpenFailure{"Directory", "R2.tel", 0, CFileException::isDirectory},
                                           // Neither waits for a writer nor reads for ever.
                                           OpenFailure{"Fifo", "R3.tel", 0, CFileException::notRegularFile},
                                           OpenFailure{"Device", "/dev/zero", 0, CFileException::notRegularFile},
                                           OpenFailure{"Unreadable", "R4.tel", EACCES, CFileException::accessDenied},
                                           OpenFailure{"NotCodePage932", "R\xfd.tel", 0, CFileException::badFileName}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CFileReadTest, AReadErrorRaisesAFileException)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", "abc");
    CFile file;
    ASSERT_TRUE(file.Open("R4.tel", CFile::modeRead));
    // Created after the open has succeeded, so that it is the read that fails.
    FaultyFileLayer layer;
    layer.readError = EIO;
    char buffer[4];
    EXPECT_THROW(file.Read(buffer, sizeof buffer), CFileException);
}

TEST(CFileStatusTest, FindsFilesAndDirectoriesRelativeToTheCurrentDirectory)
{
    TestEnvironment env;
    env.WriteFile("R4.tel", "12345");
    ASSERT_TRUE(QDir(env.WorkDir()).mkdir("R2.tel"));
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus("R4.tel", status));
    EXPECT_EQ(status.m_size, 5u);
    // Compared whole, so no other attribute may be set; for the directory below only its own bit
    // is tested.
    EXPECT_EQ(status.m_attribute, CFile::normal);
    ASSERT_TRUE(CFile::GetStatus("R2.tel", status));
    EXPECT_TRUE(status.m_attribute & CFile::directory);
    EXPECT_TRUE(CFile::GetStatus(QFile::encodeName(env.WorkDir() + "/R4.tel").constData(), status));
    EXPECT_FALSE(CFile::GetStatus("R5.tel", status));
    // An empty name is not taken for the current directory.
    EXPECT_FALSE(CFile::GetStatus("", status));
}

TEST(CFileStatusTest, AFileNobodyMayWriteIsReadOnly)
{
    // Also for a privileged process, which the permission bits do not stop.
    TestEnvironment env;
    const QString path = env.WriteFile("R4.tel", "x");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus("R4.tel", status));
    EXPECT_TRUE(status.m_attribute & CFile::readOnly);
}

} // namespace
