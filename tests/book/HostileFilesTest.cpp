// SPDX-License-Identifier: MIT
// Files and targets that are not on the program's side, one case a row: each makes its files, gives
// the commands a person would, and checks that nothing it guards has changed and what was said.
#include "DeepFolder.h"
#include "HostileScene.h"
#include "Profile.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Runs a table of cases through one parameterized test. Each row's function sets up files, links,
// pipes or devices in a HostileScene, names the message boxes or error lines to come, then opens
// or saves a phone book or uses a Profile. Order matters inside a case: a guard records the state
// at the moment of the call, so it comes after the thing is made, and a box is announced before
// the command that raises it. The scene compares everything once the row's function has returned.
const QByteArray kOld("OLD        03-1111-1111\r\n");

QString Ja(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A temporary's name as a save by that process would give it.
QString TemporaryName(long pid)
{
    // For pid 1234 this gives ".R4.tel.kolvar-1234-abcdEFG1.tmp"; the leading dot makes it a
    // hidden file.
    return ".R4.tel.kolvar-" + QString::number(pid) + "-abcdEFG1.tmp";
}

void MakeFifo(HostileScene& s, const QString& name)
{
    // Opening a pipe for reading normally waits until a writer comes, so a program that opened it
    // without looking at its kind first would hang here instead of failing. If the ASSERT fails it
    // returns from this helper alone, and the calling case goes on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(s.Work(name)).constData(), 0644), 0);
    s.Guard(s.Work(name));
}

void MakeLink(HostileScene& s, const QString& link, const char* target)
{
    // The target is stored as given and resolved from the folder the link is in, not from the
    // current one. The guard is on the link itself; what it points to needs a guard of its own.
    ASSERT_EQ(::symlink(target, QFile::encodeName(link).constData()), 0);
    s.Guard(link);
}

// A device node that reads and writes nothing, where the process may make one.
bool MakeNullDevice(HostileScene& s, const QString& path)
{
    // Making a device node takes privilege, so a failure is returned for the case to skip on
    // instead of failing the test.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        return false;
    s.Guard(path);
    return true;
}

// The settings file's name, in a folder that exists.
QString SettingsFile(HostileScene& s)
{
    const QString settings = s.env.SettingsFile();
    // Makes only the folders above the file, so that a case can put a link, a pipe or a directory
    // under the file's own name.
    QDir().mkpath(QFileInfo(settings).path());
    return settings;
}

// Something that is not a regular file stands in the settings file's place: the program starts from
// the defaults, keeps what it stores for the run, and says once why it writes nothing.
void UsesDefaultsAndWritesNothing(HostileScene& s)
{
    // A folder's guarded state is its list of names, so a new file left beside the settings file
    // would show as a change.
    s.Guard(QFileInfo(s.env.SettingsFile()).path());
    s.ExpectErrorLine(Ja("は通常のファイルではないため、設定を読み込まず保存もしません。"));
    s.Act();
    Profile profile("Morvel", Ja("ポルメナ"));
    EXPECT_FALSE(profile.GetString("Settings", "Directory"));
    // The write reports failure because nothing is stored on disk, yet the next line reads 640
    // back from the same Profile. A lost value would come out as 0.
    EXPECT_FALSE(profile.WriteInt("Settings", "Window_Width", 640));
    EXPECT_EQ(profile.GetInt("Settings", "Window_Width").value_or(0), 640);
}

struct HostileCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    // A plain function pointer: the lambdas below convert to it only as long as they capture
    // nothing.
    void (*play)(HostileScene&);
};

// GoogleTest finds this by its name and argument type; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const HostileCase kCases[] = {
    {"FifoOpenedAsPhoneBook",
     [](HostileScene& s) {
         MakeFifo(s, "R4.tel");
         s.ExpectReport({Ja("R4.tel を開けませんでした。"), Ja("通常のファイルではありません")});
         EXPECT_FALSE(s.Open("R4.tel"));
     }},
    {"ReadOnlyPhoneBookSaved",
     [](HostileScene& s) {
         const QString path = s.Make("R4.tel", kOld);
         // The guard compares kind and bytes but not permissions, so changing the mode after Make
         // is not taken for a change.
         ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
         s.ExpectReport({Ja("R4.tel を保存できませんでした。")});
         s.Save("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"DirectoryChosenForSaveAs",
     [](HostileScene& s) {
         QDir(s.env.WorkDir()).mkdir("R4.tel");
         // Two guards are needed: this one holds the inner file's bytes, the next one the folder's
         // list of names.
         s.Make("R4.tel/inside", kOld);
         s.Guard(s.Work("R4.tel"));
         // The question comes before the refusal, and the boxes are answered in the order they are
         // announced here.
         s.ExpectOverwriteQuestion();
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("フォルダーです")});
         s.SaveAs("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"OwnFilesNamedLikeTemporariesBesideThePhoneBook",
     [](HostileScene& s) {
         s.env.WriteFile("R4.tel", kOld);
         // Near misses of a temporary's name, all to be left alone: this one has no process part,
         // the next has a word where the number goes, and the third has a dead process's number
         // but three closing letters instead of eight.
         s.Make(".R4.tel.abcdEFG1.tmp", "mine");
         s.Make(".R4.tel.kolvar-notes.tmp", "mine");
         s.Make(".R4.tel.kolvar-" + QString::number(DeadProcessId()) + "-abc.tmp", "mine");
         s.Save("R4.tel");
         EXPECT_FALSE(s.doc.IsModified());
     }},
    {"TemporaryOfASaveStillWriting",
     [](HostileScene& s) {
         s.env.WriteFile("R4.tel", kOld);
         // Its writer's id is free again: the lock alone tells that the save goes on.
         const QString live = s.Make(TemporaryName(DeadProcessId()), "half written");
         QFile held(live);
         ASSERT_TRUE(held.open(QIODevice::ReadOnly));
         // The lock belongs to this open handle, so another open of the same file meets it even
         // within one process. It is held until the QFile goes at the end of the case, after the
         // save.
         ASSERT_EQ(::flock(held.handle(), LOCK_EX), 0);
         s.Save("R4.tel");
         EXPECT_FALSE(s.doc.IsModified());
     }},
    {"TemporaryJustMadeByAProcessStillRunning",
     [](HostileScene& s) {
         s.env.WriteFile("R4.tel", kOld);
         // The parent process is alive and no lock is taken, so the number in the name is the only
         // sign that the file is in use.
         s.Make(TemporaryName(long(::getppid())), "not locked yet");
         s.Save("R4.tel");
     }},
    {"LinkNamedLikeATemporary",
     [](HostileScene& s) {
         s.env.WriteFile("R4.tel", kOld);
         s.Make("precious", "keep");
         // The name is that of a dead process's leftover, but it is a link. Both the link and the
         // file it points to are guarded.
         const QString link = s.Work(TemporaryName(DeadProcessId()));
         ASSERT_EQ(::symlink("precious", QFile::encodeName(link).constData()), 0);
         s.Guard(link);
         s.Save("R4.tel");
     }},
    {"TemporaryOfAnotherUser",
     [](HostileScene& s) {
         if (::geteuid() != 0)
             return s.Skip("only a privileged process can make a file of another user");
         s.env.WriteFile("R4.tel", kOld);
         const QString other = s.Make(TemporaryName(DeadProcessId()), "theirs");
         ASSERT_EQ(::chown(QFile::encodeName(other).constData(), 4321, 4321), 0);
         s.Save("R4.tel");
     }},
    {"SaveBeyondTheFileSizeLimit",
     [](HostileScene& s) {
         s.Make("R4.tel", kOld);
         // With the record the scene starts with this makes 2001. Each added line takes 25 bytes
         // (11 for the name, 12 for the number, 2 for the line end), some 50000 in all, far over
         // the 4096 allowed below.
         for (int i = 0; i < 2000; ++i)
             s.view.Add(("AP" + std::to_string(i)).c_str(), "03-1234-5678");
         struct rlimit before;
         ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
         struct rlimit lowered = before;
         // Only the soft limit is lowered, so the old one can be put back without privilege. It
         // binds the whole process, which is why it is restored right after the save and before
         // the checks.
         lowered.rlim_cur = 4096;
         ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("ファイルのサイズが上限を超えています。")});
         s.Save("R4.tel");
         ::setrlimit(RLIMIT_FSIZE, &before);
         EXPECT_TRUE(s.doc.IsModified());
         EXPECT_EQ(s.view.records.size(), 2001u) << "the edits are kept";
     }},
    {"FifoChosenForSaveAs",
     [](HostileScene& s) {
         MakeFifo(s, "R4.tel");
         s.ExpectOverwriteQuestion();
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("通常のファイルではありません")});
         s.SaveAs("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"LinkToAFifoSaved",
     [](HostileScene& s) {
         MakeFifo(s, "pipe");
         // Both ends are guarded: a save that put a regular file in the link's place would be
         // caught as well as one that touched the pipe.
         MakeLink(s, s.Work("R4.tel"), "pipe");
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("通常のファイルではありません")});
         s.Save("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"DeviceChosenForSaveAs",
     [](HostileScene& s) {
         if (!MakeNullDevice(s, s.Work("R4.tel")))
             return s.Skip("only a privileged process can make a device node");
         s.ExpectOverwriteQuestion();
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("通常のファイルではありません")});
         s.SaveAs("R4.tel");
     }},
    {"SettingsThroughALink",
     [](HostileScene& s) {
         const QString kept = s.env.ConfigHome() + "/kept.conf";
         QFile file(kept);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("[Settings]\nDirectory=/books\n");
         // Closing flushes the text to disk before the Profile reads it; the same QFile is opened
         // again below to see the result.
         file.close();
         // From the settings file's folder, one level below the configuration home, "../kept.conf"
         // leads to the file just written.
         MakeLink(s, SettingsFile(s), "../kept.conf");
         s.Act();
         Profile profile("Morvel", Ja("ポルメナ"));
         EXPECT_EQ(profile.GetString("Settings", "Directory").value_or(""), CString("/books"));
         EXPECT_TRUE(profile.WriteInt("Settings", "Window_Width", 640));
         ASSERT_TRUE(file.open(QIODevice::ReadOnly));
         EXPECT_TRUE(file.readAll().contains("Window_Width=640")) << "written through the link";
     }},
    {"SettingsFifo",
     [](HostileScene& s) {
         const QString settings = SettingsFile(s);
         ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0644), 0);
         s.Guard(settings);
         UsesDefaultsAndWritesNothing(s);
     }},
    {"SettingsLinkToADevice",
     [](HostileScene& s) {
         if (!MakeNullDevice(s, s.env.ConfigHome() + "/null"))
             return s.Skip("only a privileged process can make a device node");
         MakeLink(s, SettingsFile(s), "../null");
         UsesDefaultsAndWritesNothing(s);
     }},
    {"SettingsDirectory",
     [](HostileScene& s) {
         const QString settings = SettingsFile(s);
         ASSERT_TRUE(QDir().mkpath(settings));
         s.Guard(settings);
         UsesDefaultsAndWritesNothing(s);
     }},
    {"WorkingDirectoryDeletedBeforeASave",
     [](HostileScene& s) {
         // Takes the listing before the folder is made; the later call inside Save changes
         // nothing.
         s.Act();
         const QString gone = s.Work("gone");
         ASSERT_TRUE(QDir().mkdir(gone));
         ASSERT_TRUE(QDir::setCurrent(gone));
         s.env.WriteFile("gone/R4.tel", kOld);
         s.doc.SetPathName("R4.tel");
         ASSERT_TRUE(QDir(gone).removeRecursively());
         // When the current folder has no path any more, joining an empty path, a slash and the
         // name would give "/R4.tel", so that place is watched too.
         s.Guard("/R4.tel");
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("フォルダー ") + gone + Ja(" が見つかりません。")});
         // The empty name keeps the path set above, while the folder still existed.
         s.Save("");
         EXPECT_TRUE(s.doc.IsModified());
     }},
    {"PhoneBookFolderDeletedBeforeASave",
     [](HostileScene& s) {
         s.Act();
         const QString gone = s.Work("gone");
         ASSERT_TRUE(QDir().mkdir(gone));
         s.env.WriteFile("gone/R4.tel", kOld);
         s.doc.SetPathName((gone + "/R4.tel").toUtf8().constData());
         ASSERT_TRUE(QDir(gone).removeRecursively());
         s.ExpectReport({Ja("を保存できませんでした。"), Ja("フォルダー ") + gone + Ja(" が見つかりません。")});
         // Called directly, because the save command would put a phone book from another folder
         // into the working directory instead.
         EXPECT_FALSE(s.doc.OnSaveDocument(s.doc.GetPathName()));
     }},
    {"WorkingDirectoryBeyondAnyPath",
     [](HostileScene& s) {
         s.Act();
         // Lives until the end of the case, so it is gone again before the scene is checked.
         DeepFolder deep;
         s.Guard("/R4.tel");
         s.ExpectReport({Ja("R4.tel を保存できませんでした。"), Ja("現在のフォルダーのパスが長すぎます。")});
         s.Save("R4.tel");
         EXPECT_TRUE(s.doc.IsModified());
         EXPECT_EQ(s.doc.GetPathName(), CString("R4.tel")) << "never a path under the root";
     }},
};

class HostileFilesTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFilesTest, LeavesWhatItGuardsAsItWasAndSaysWhy)
{
    HostileScene scene;
    GetParam().play(scene);
    // Runs even if an ASSERT ended the case early or the case was skipped, because it also ends
    // the capture of standard error that the scene's constructor began.
    scene.Check();
    if (!scene.skipped.empty())
        GTEST_SKIP() << scene.skipped;
}

// The first row runs as
// Cases/HostileFilesTest.LeavesWhatItGuardsAsItWasAndSaysWhy/FifoOpenedAsPhoneBook.
INSTANTIATE_TEST_SUITE_P(Cases, HostileFilesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
