// SPDX-License-Identifier: MIT
// Settings files that are damaged or hold values nobody would choose: the program starts, shows a
// phone book and ends cleanly each time. Stored values are used as they stand, only a value that
// cannot be read at all falls back to its default, and a file that cannot be read is kept aside
// before anything is written.
#include "CFont.h"
#include "CFrameWnd.h"
#include "CView.h"
#include "Cp932.h"
#include "DialogHelpers.h"
#include "StartFixture.h"
#include "resource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPixmap>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTableView>

#include <climits>
#include <cstring>
#include <random>

namespace {

// Two records, so a start that read the book shows a RecordCount of 2.
const QByteArray kBook = "TOKYO      03-1111\r\nOSAKA      06-2222\r\n";

// The size is also the seed, so one size gives the same bytes on every run and a failure can be
// repeated. Without NULs a zero byte becomes 1, which leaves a text field in such data with no end
// mark.
QByteArray RandomBytes(int size, bool withNul)
{
    std::mt19937 random(size);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random());
        if (!withNul && b == 0)
            b = 1;
    }
    return bytes;
}

// Base of the suites for damaged and odd settings. A test puts the settings in place first, starts
// the program on them, and reads the window while it is up or the settings file after it has
// closed.
class BadSettingsTest : public StartFixture {
protected:
    // Writes the raw bytes past QSettings, which could not produce a damaged file. Opening for
    // writing empties an existing file, so a second call replaces what the last run stored. A
    // failed ASSERT leaves only this helper, not the test that calls it.
    void WriteSettings(const QByteArray& bytes) const
    {
        // Opening a file does not create its directory, and before the first start there may be
        // none.
        QDir().mkpath(QFileInfo(env.SettingsFile()).path());
        QFile file(env.SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The backups of unreadable settings files beside the settings file.
    QStringList Backups() const
    {
        const QFileInfo settings(env.SettingsFile());
        // The pattern asks for a dot after the complete file name, so the settings file itself is
        // not counted as a backup.
        return QDir(settings.path()).entryList({settings.fileName() + ".*"}, QDir::Files);
    }
    // A backup that cannot be opened reads as empty and so fails the comparison with the bytes
    // that were written.
    QByteArray Backup(const QString& name) const
    {
        QFile file(QFileInfo(env.SettingsFile()).path() + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // One complete run with the book loaded. The close matters as much as the start, because the
    // settings are written then.
    void StartAndClose()
    {
        env.WriteFile("R4.tel", kBook);
        ASSERT_TRUE(Start({"R4.tel"}));
        ASSERT_EQ(RecordCount(), 2);
        ASSERT_TRUE(CloseAndExit());
    }
    QTableView* Table() const { return static_cast<QTableView*>(View()->Widget()); }
    QRect OuterRect() const
    {
        CRect r;
        Frame()->GetWindowRect(&r);
        // Built from a size because the right and bottom of a CRect lie outside the rectangle,
        // while QRect counts its bottom right corner as inside: edges 40 and 540 are 500 wide, but
        // as two corner points they would make 501.
        return QRect(QPoint(r.left, r.top), QSize(r.Width(), r.Height()));
    }
};

struct UnreadableFile {
    const char* name;
    QByteArray bytes;
};

// GoogleTest finds this by the argument's type and prints the name in a failure message instead of
// the bytes of the struct.
void PrintTo(const UnreadableFile& c, std::ostream* os)
{
    *os << c.name;
}

// ValuesIn reads this table during static initialisation, so it has to stand above the INSTANTIATE
// line. Entries 0 and 2 are also taken by index in EachUnreadableFileIsKeptAsABackupOfItsOwn, so a
// new order changes what that test writes.
const UnreadableFile kUnreadable[] = {
    {"RandomBytes", RandomBytes(4096, true)},
    {"CutInsideAName", "[Settings]\nDirectory=/tmp\nLeft_Position=30\nTop_Pos"},
    {"BrokenSectionHeader", "[Settings\nLeft_Position=30\nTop_Position=40\n"},
    {"NulBytes", QByteArray(512, '\0')},
};

class UnreadableSettingsTest : public BadSettingsTest, public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableSettingsTest, IsKeptAsABackupAndTheProgramStartsFromTheDefaults)
{
    WriteSettings(GetParam().bytes);

    StartAndClose();

    // An ASSERT, because front() needs at least one entry.
    ASSERT_EQ(Backups().size(), 1);
    EXPECT_EQ(Backup(Backups().front()), GetParam().bytes);
    // A new QSettings reads what the program left on disk. The CutInsideAName file stored /tmp, so
    // finding the working directory here shows that not even the intact lines of an unreadable
    // file are used.
    QSettings written(env.SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(written.value("Settings/Directory").toString(), env.WorkDir());
    EXPECT_EQ(written.status(), QSettings::NoError);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSettingsTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// The second backup must not replace the first. Both runs use the same settings path, so the
// backups need different names.
TEST_F(BadSettingsTest, EachUnreadableFileIsKeptAsABackupOfItsOwn)
{
    const QByteArray first = kUnreadable[0].bytes;
    const QByteArray second = kUnreadable[2].bytes;
    WriteSettings(first);
    StartAndClose();
    WriteSettings(second);
    StartAndClose();

    // Collected by content, so the test does not depend on how the backups are named or sorted.
    QList<QByteArray> kept;
    for (const QString& name : Backups())
        kept << Backup(name);
    EXPECT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept.contains(first));
    EXPECT_TRUE(kept.contains(second));
}

TEST_F(BadSettingsTest, AFileCutInsideAValueKeepsEveryOtherValue)
{
    // The last line has its key and equals sign and only its value is cut short, unlike
    // CutInsideAName, where the name itself is cut. Such a file still counts as readable: the
    // position is used and no backup is made.
    WriteSettings("[Settings]\nLeft_Position=30\nTop_Position=40\nFontData=@ByteArray(\\0\\0\\0\\x80\\0\\0");
    env.WriteFile("R4.tel", kBook);
    ASSERT_TRUE(Start({"R4.tel"}));
    EXPECT_EQ(OuterRect().topLeft(), QPoint(30, 40));
    // The cut font description is no description: the list shows its default, 14 points.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    // 14 points are 140 tenths, an inch has 720 tenths, and the 360 rounds to the nearest pixel.
    // At 96 dpi this is (13440 + 360) / 720 = 19.
    EXPECT_EQ(Table()->font().pixelSize(), (140 * dpi + 360) / 720);
    EXPECT_TRUE(Backups().isEmpty());
}

// What the person sees of the stored values once the program has started.
struct Seen {
    QRect frame;
    int widths[2] = {};
    QFont font;
};

struct BadValue {
    const char* name;
    // Keys without their group; the test puts "Settings/" in front of each.
    QVariantMap stored;
    // Checks what the program made of the values, given what it shows with nothing stored.
    void (*expect)(const Seen& seen, const Seen& defaults);
};

void PrintTo(const BadValue& c, std::ostream* os)
{
    *os << c.name;
}

// A complete font description. The rows below cut it one byte short, use it with bytes added, or
// replace it: 59 bytes of the 60 are refused, while 61 or 1000 still give the stored font.
QByteArray DejaVu20()
{
    LOGFONTA lf;
    // A negative height asks for the height of the characters, not of the line, so -20 becomes the
    // pixel size of 20 that TheStoredFont expects.
    lf.lfHeight = -20;
    std::strcpy(lf.lfFaceName, "DejaVu Sans");
    return LogFontToBytes(lf);
}

// Compared with a start that had nothing stored, so the check holds on a screen of any size. It
// covers text that is no number and numbers outside int: "-2147483649" is one below the lowest int
// and must not wrap round to a valid position.
void AsTheSystemChooses(const Seen& seen, const Seen& defaults)
{
    EXPECT_EQ(seen.frame, defaults.frame);
}
// "4294967296" is 2 to the power of 32. Cut to 32 bits it would be 0 and hide the column, so the
// default width shows that it was refused as a number.
void DefaultWidths(const Seen& seen, const Seen& defaults)
{
    EXPECT_EQ(seen.widths[0], defaults.widths[0]);
    EXPECT_EQ(seen.widths[1], defaults.widths[1]);
}
void DefaultFont(const Seen& seen, const Seen& defaults)
{
    EXPECT_EQ(seen.font, defaults.font);
}
void TheStoredFont(const Seen& seen, const Seen&)
{
    EXPECT_EQ(seen.font.family(), QString("DejaVu Sans"));
    EXPECT_EQ(seen.font.pixelSize(), 20);
}
// For random font bytes no particular font is expected. The start, the painting, the clean close
// and the unchanged stored bytes are still checked by the test itself.
void StartsCleanly(const Seen&, const Seen&)
{
}

// Numbers, text and byte arrays are stored in the type given here. Where a byte literal begins
// with zeros its length is passed along, since it would otherwise end at the first zero.
const BadValue kBadValues[] = {
    {"NegativeRectangle",
     {{"Left_Position", -32000}, {"Top_Position", -32000}, {"Window_Width", -400}, {"Window_Height", -300}},
     [](const Seen& seen, const Seen&) { EXPECT_EQ(seen.frame.topLeft(), QPoint(-32000, -32000)); }},
    {"HugeRectangle",
     {{"Left_Position", INT_MAX}, {"Top_Position", INT_MAX}, {"Window_Width", INT_MAX}, {"Window_Height", INT_MAX}},
     [](const Seen& seen, const Seen&) {
         // The position as far as the window system can hold it, the size no larger than the screens.
         EXPECT_EQ(seen.frame.topLeft(), QPoint(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
         // The size is limited to all screens together, while the position is held only to Qt's
         // largest widget coordinate and so may lie outside them.
         EXPECT_EQ(seen.frame.size(), AllScreens().size());
     }},
    // The lowest int is the window system's own "choose for me".
    {"LowestRectangle",
     {{"Left_Position", INT_MIN}, {"Top_Position", INT_MIN}, {"Window_Width", INT_MIN}, {"Window_Height", INT_MIN}},
     AsTheSystemChooses},
    {"UnreadableRectangle",
     {{"Left_Position", "left"}, {"Top_Position", "99999999999"}, {"Window_Width", "-2147483649"},
      {"Window_Height", QByteArray("\x01")}},
     AsTheSystemChooses},
    {"NegativeColumnWidths", {{"ColumnWidth0", -5}, {"ColumnWidth1", INT_MIN}},
     [](const Seen& seen, const Seen&) {
         // A negative width is a readable number, so it does not fall back to the default but
         // shows as 0, the least a column can have.
         EXPECT_EQ(seen.widths[0], 0);
         EXPECT_EQ(seen.widths[1], 0);
     }},
    {"HugeColumnWidths", {{"ColumnWidth0", 100000}, {"ColumnWidth1", INT_MAX}},
     [](const Seen& seen, const Seen&) { EXPECT_EQ(seen.widths[0], 100000); }},
    {"UnreadableColumnWidths", {{"ColumnWidth0", "wide"}, {"ColumnWidth1", "4294967296"}}, DefaultWidths},
    {"EmptyFontData", {{"FontData", QByteArray()}}, DefaultFont},
    {"ShortFontData", {{"FontData", DejaVu20().left(59)}}, DefaultFont},
    {"FontDataAsText", {{"FontData", "DejaVu Sans"}}, DefaultFont},
    {"LongFontData", {{"FontData", DejaVu20() + "x"}}, TheStoredFont},
    {"VeryLongFontData", {{"FontData", DejaVu20() + RandomBytes(940, true)}}, TheStoredFont},
    {"JunkFontDataWithoutNul", {{"FontData", RandomBytes(60, false)}}, StartsCleanly},
    {"FontDataOfTheLowestHeight", {{"FontData", QByteArray("\0\0\0\x80", 4) + RandomBytes(56, false)}}, StartsCleanly},
};

class BadValueTest : public BadSettingsTest, public ::testing::WithParamInterface<BadValue> {
protected:
    // Starts with a phone book, paints the list with it and closes as a person does.
    Seen StartPaintAndClose()
    {
        Seen seen;
        env.WriteFile("R4.tel", kBook);
        // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns
        // nothing.
        EXPECT_TRUE(Start({"R4.tel"}));
        EXPECT_EQ(RecordCount(), 2);
        // Everything is read before CloseAndExit, which takes the window down.
        seen.frame = OuterRect();
        seen.widths[0] = Table()->horizontalHeader()->sectionSize(0);
        seen.widths[1] = Table()->horizontalHeader()->sectionSize(1);
        seen.font = Table()->font();
        // Into a pixmap of its own: a window as large as the stored rectangle is more than memory.
        QPixmap pixmap(400, 300);
        // Rendering makes the list draw with the stored font and column widths, so values that
        // only do harm when painting are met here too.
        Frame()->Widget()->render(&pixmap);
        EXPECT_TRUE(CloseAndExit());
        return seen;
    }
};

TEST_P(BadValueTest, StoredValuesAreUsedAndOnlyUnreadableOnesFallBack)
{
    // The first run has nothing stored and gives the values that the fallback rows are compared
    // with.
    const Seen defaults = StartPaintAndClose();
    app.reset();
    // The first close wrote its own rectangle and directory. Left in place they would count as
    // stored values in the second run and stand in for the ones a row leaves out.
    ASSERT_TRUE(QFile::remove(env.SettingsFile()));
    // The temporary string lives until the end of the Store call, so the pointer into it stays
    // valid that long.
    for (auto [key, value] : GetParam().stored.asKeyValueRange())
        Store(("Settings/" + key).toUtf8().constData(), value);

    const Seen seen = StartPaintAndClose();

    GetParam().expect(seen, defaults);
    EXPECT_TRUE(Backups().isEmpty());
    // The program writes the font only when the person chooses one.
    if (GetParam().stored.contains("FontData")) {
        // Font bytes that were refused also stay in the file as they were; falling back changes
        // only what is shown.
        EXPECT_EQ(Stored("Settings/FontData"), GetParam().stored["FontData"]);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, BadValueTest, ::testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadSettingsTest, AStoredDirectoryThatIsAFileIsKeptAndWrittenBackUnchanged)
{
    const QString file = env.WriteFile("R4.tel", kBook);
    Store("Settings/Directory", file);
    ASSERT_TRUE(Start());
    // A file cannot become the current directory, so the process stays where it was started, while
    // m_strDirectory keeps the stored path and writes it back at the close.
    EXPECT_EQ(QDir::currentPath(), env.WorkDir());
    EXPECT_EQ(cp932::ToUnicode(app->m_strDirectory), file);
    ASSERT_TRUE(CloseAndExit());
    EXPECT_EQ(Stored("Settings/Directory").toString(), file);
}

struct FindPlace {
    const char* name;
    // The test stores right under Width and bottom under Height, so these are edges and not sizes:
    // Negative runs from -32000 to -31000 and is 1000 wide.
    int left, top, right, bottom;
};

void PrintTo(const FindPlace& c, std::ostream* os)
{
    *os << c.name;
}

class FindPlaceTest : public BadSettingsTest, public ::testing::WithParamInterface<FindPlace> {
protected:
    // Finds the window by its title and only while it is visible, so one that is closed but not
    // yet deleted counts as gone. Returns null when there is none.
    static QWidget* FindWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄの検索"))
                return w;
        return nullptr;
    }
};

TEST_P(FindPlaceTest, TheFindWindowOpensWhereverItWasStoredAndClosesAgain)
{
    const FindPlace& place = GetParam();
    Store("SerchWindow/Left", place.left);
    Store("SerchWindow/Top", place.top);
    Store("SerchWindow/Width", place.right);
    Store("SerchWindow/Height", place.bottom);
    env.WriteFile("R4.tel", kBook);
    ASSERT_TRUE(Start({"R4.tel"}));
    ASSERT_EQ(RecordCount(), 2);

    ChooseMenuItem(ID_AP_FIND);
    QWidget* window = FindWindow();
    ASSERT_NE(window, nullptr);
    // Bounding a size by the screens leaves it unchanged only if neither its width nor its height
    // is larger than theirs.
    EXPECT_EQ(window->frameGeometry().size().boundedTo(AllScreens().size()), window->frameGeometry().size());
    QPixmap pixmap(400, 300);
    window->render(&pixmap);
    QTest::mouseClick(DlgItem<QPushButton>(window, IDCANCEL), Qt::LeftButton);
    // Runs the deletions that closing has put off before the window is looked for again.
    FlushDeferredDeletes();

    EXPECT_EQ(FindWindow(), nullptr);
    EXPECT_TRUE(Stored("SerchWindow/Width").isValid());
    ASSERT_TRUE(CloseAndExit());
}

// The last two rows have edges that fit an int but a distance that does not: from -100 to
// 2147483647 is 2147483747, and the widest pair lies 4294967294 apart. EdgesBeforeTheirStart gives
// the negative width 100 - 500 = -400.
INSTANTIATE_TEST_SUITE_P(Places, FindPlaceTest,
                         ::testing::Values(FindPlace{"Negative", -32000, -32000, -31000, -31900},
                                           FindPlace{"EdgesBeforeTheirStart", 500, 400, 100, 50},
                                           FindPlace{"Huge", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                           FindPlace{"WiderThanAnInt", -100, -100, INT_MAX, INT_MAX},
                                           FindPlace{"LowestAndHighest", INT_MIN + 1, INT_MIN + 1, INT_MAX, INT_MAX}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
