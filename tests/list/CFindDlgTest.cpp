// SPDX-License-Identifier: MIT
#include "CKolvarView.h"
#include "CWinApp.h"
#include "DialogHelpers.h"
#include "ItemViewDriver.h"
#include "MessageQueue.h"
#include "ModalAnswers.h"
#include "ModalHook.h"
#include "RecordMessages.h"
#include "SelectedItems.h"
#include "TestEnvironment.h"
#include "resource.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The view inside a main window that owns the find window, as in the program.
class FindWindowTest : public testing::Test {
protected:
    // The order matters: the application needs its profile key and main window before the view is
    // created, and the view needs its window before the initial update. The test body starts with
    // a shown main window and an empty list.
    void SetUp() override
    {
        AfxSetModalTestMode(true);
        m_app.SetRegistryKey("Morvel");
        m_main.Attach(new QWidget);
        m_main.Widget()->resize(500, 400);
        m_app.m_pMainWnd = &m_main;
        // The fixture does not delete this object. The view's window is a child of the main
        // window, and destroying that is the one cleanup TearDown does for it.
        m_view = new CKolvarView;
        ASSERT_TRUE(m_view->Create(m_main.Widget(), CREATESTRUCT{}));
        m_view->MoveWindow(0, 0, 500, 400);
        m_view->OnInitialUpdate();
        m_main.Widget()->show();
        // Focus and mouse checks need a window that is really on the screen, so the test waits for
        // that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.Widget()));
    }
    void TearDown() override
    {
        // One test destroys the main window itself, and the handle is then already null here.
        if (m_main.GetSafeHwnd())
            m_main.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
        // Deletions put off with deleteLater wait for an event loop, and none runs here. They are
        // delivered by hand so that such windows are gone before the fixture's members are.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An answer still queued means that an expected message box did not come. The next check
        // catches the reverse, a box that came with no answer waiting for it.
        EXPECT_FALSE(AfxHasQueuedModalActions());
        EXPECT_TRUE(AfxTakeUnansweredModals().isEmpty());
        AfxClearModalActions();
        AfxSetModalTestMode(false);
    }

    // The pointer travels as the message's LPARAM, and the list takes the record over from there.
    // Posting alone adds nothing, so the queue is drained before returning and callers find the
    // list filled in the order given.
    void Fill(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            auto* record = new CAccessPoint;
            record->m_strName = Sjis(name);
            m_view->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record));
        }
        AfxDrainMessages();
    }
    // Runs the command's update handler through the view, as a menu does before it shows, and
    // reads back the flag the handler left.
    bool CommandEnabled()
    {
        CCmdUI ui(ID_AP_FIND);
        ui.DoUpdate(m_view);
        return ui.m_bEnabled;
    }
    // The find window as the command opens it, made the active window as the window system does.
    QWidget* Open()
    {
        // SendMessage returns once the command has been handled, so the window can be looked up at
        // once. The result is null when no window came up, which is why callers assert it before
        // use.
        m_view->SendMessage(WM_COMMAND, ID_AP_FIND);
        QWidget* window = FindWindow();
        if (window) {
            QApplication::setActiveWindow(window);
            window->activateWindow();
        }
        return window;
    }
    QWidget* FindWindow()
    {
        // The window is known by its title among the visible top-level widgets. One that is closed
        // but not yet deleted is hidden and so does not count as open.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QString::fromUtf8("ｱｸｾｽﾎﾟｲﾝﾄの検索"))
                return w;
        return nullptr;
    }
    // Clicking the button closes the window, and the deferred deletion is then carried out at
    // once. The pointer passed in must not be used after this call.
    void Cancel(QWidget* window)
    {
        QTest::mouseClick(DlgItem<QPushButton>(window, IDCANCEL), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::vector<int> Selected()
    {
        return SelectedItems(m_view->GetListCtrl());
    }
    int Focused() { return m_view->GetListCtrl().GetNextItem(-1, LVNI_FOCUSED); }
    QTableView* Table() { return static_cast<QTableView*>(m_view->Widget()); }
    // The last two values are the right and bottom edges, although they are stored under the names
    // Width and Height. Storing 100, 50, 400, 200 therefore describes a window 300 wide and 150
    // high.
    void StorePlace(int left, int top, int right, int bottom)
    {
        m_app.WriteProfileInt("SerchWindow", "Left", left);
        m_app.WriteProfileInt("SerchWindow", "Top", top);
        m_app.WriteProfileInt("SerchWindow", "Width", right);
        m_app.WriteProfileInt("SerchWindow", "Height", bottom);
    }
    std::vector<int> StoredPlace()
    {
        // Reads through a Profile of its own, to see what was really stored and not what the
        // application object may hold. The first name must match the key given in SetUp. A missing
        // value comes back as -1.
        const Profile stored("Morvel", QString::fromUtf8("ポルメナ"));
        std::vector<int> values;
        for (const char* name : {"Left", "Top", "Width", "Height"})
            values.push_back(stored.GetInt("SerchWindow", name).value_or(-1));
        return values;
    }

    // Members are destroyed in reverse order, so the environment is there before the application
    // object and outlasts it.
    TestEnvironment m_env;
    CWinApp m_app;
    CWnd m_main;
    CKolvarView* m_view = nullptr;
};

TEST_F(FindWindowTest, TheCommandIsEnabledOnlyWhileTheListHoldsItemsAndTheWindowIsClosed)
{
    // Each step changes one of the two conditions: no items, items with the window closed, items
    // with it open, closed again, and emptied again.
    EXPECT_FALSE(CommandEnabled());
    Fill({"a"});
    EXPECT_TRUE(CommandEnabled());
    QWidget* window = Open();
    ASSERT_TRUE(window);
    EXPECT_FALSE(CommandEnabled());
    Cancel(window);
    EXPECT_FALSE(FindWindow());
    EXPECT_TRUE(CommandEnabled());
    m_view->SendMessage(LVM_DELETEALLITEMS);
    EXPECT_FALSE(CommandEnabled());
}

TEST_F(FindWindowTest, AStoredPlaceIsTheWindowsOuterRectangleAndCancelStoresItBack)
{
    Fill({"a"});
    StorePlace(100, 50, 400, 200);
    QWidget* window = Open();
    ASSERT_TRUE(window);
    // The stored edges 100, 50, 400, 200 give a width of 400 - 100 = 300 and a height of 200 - 50
    // = 150. The comparison is with the frame, so the title bar and borders are part of the stored
    // size.
    EXPECT_EQ(window->frameGeometry(), QRect(100, 50, 300, 150));
    Cancel(window);
    EXPECT_EQ(StoredPlace(), (std::vector<int>{100, 50, 400, 200}));
}

TEST_F(FindWindowTest, WithoutAStoredPlaceTheWindowOpensAsBuiltAndReopensWhereItWasClosed)
{
    Fill({"a"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    const QRect built = window->frameGeometry();
    EXPECT_GT(built.width(), window->width() - 1);
    Cancel(window);
    // The far edges are left plus width and top plus height. QRect's right() and bottom() would
    // each be one less, and the window would shrink by a pixel at every reopening.
    EXPECT_EQ(StoredPlace(), (std::vector<int>{built.left(), built.top(), built.left() + built.width(),
                                               built.top() + built.height()}));
    window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->frameGeometry(), built);
    Cancel(window);
}

TEST_F(FindWindowTest, WithoutAStoredPlaceTheWindowOpensOverItsOwnerOnTheScreen)
{
    Fill({"a"});
    // The owner is moved away from the screen's corner so that a window opened at the corner can
    // be told from one opened over its owner.
    m_main.Widget()->move(150, 120);
    QWidget* window = Open();
    ASSERT_TRUE(window);
    const QRect owner = m_main.Widget()->frameGeometry();
    EXPECT_TRUE(owner.contains(window->frameGeometry().center())) << "not at the screen's corner";
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    Cancel(window);
}

TEST_F(FindWindowTest, ReopeningOffersTheLastTextDownwardsWithBlanksCounted)
{
    Fill({"a"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    auto* text = DlgItem<QLineEdit>(window, IDC_FIND_TEXT);
    EXPECT_EQ(QApplication::focusWidget(), text);
    EXPECT_TRUE(DlgItem<QRadioButton>(window, IDC_FIND_DOWN)->isChecked());
    EXPECT_FALSE(DlgItem<QRadioButton>(window, IDC_FIND_UP)->isChecked());
    TypeText(text, QString::fromUtf8("東京"));
    // Both options are moved away from their defaults before closing. Otherwise the checks after
    // reopening could not tell a reset option from a remembered one.
    QTest::mouseClick(DlgItem<QRadioButton>(window, IDC_FIND_UP), Qt::LeftButton);
    QTest::mouseClick(DlgItem<QCheckBox>(window, IDC_FIND_IGNOREBLANK), Qt::LeftButton);
    ASSERT_TRUE(DlgItem<QCheckBox>(window, IDC_FIND_IGNOREBLANK)->isChecked());
    Cancel(window);

    window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(DlgItem<QLineEdit>(window, IDC_FIND_TEXT)->text(), QString::fromUtf8("東京"));
    EXPECT_TRUE(DlgItem<QPushButton>(window, IDOK)->isEnabled()) << "a remembered text can be found at once";
    EXPECT_TRUE(DlgItem<QRadioButton>(window, IDC_FIND_DOWN)->isChecked());
    EXPECT_FALSE(DlgItem<QRadioButton>(window, IDC_FIND_UP)->isChecked());
    EXPECT_FALSE(DlgItem<QCheckBox>(window, IDC_FIND_IGNOREBLANK)->isChecked());
    Cancel(window);
}

TEST_F(FindWindowTest, TheFindButtonIsEnabledExactlyWhileThereIsText)
{
    Fill({"a"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    auto* text = DlgItem<QLineEdit>(window, IDC_FIND_TEXT);
    auto* find = DlgItem<QPushButton>(window, IDOK);
    EXPECT_FALSE(find->isEnabled());
    TypeText(text, "a");
    EXPECT_TRUE(find->isEnabled());
    // Deleting the single letter empties the field again, so the button has to follow changes both
    // ways.
    QTest::keyClick(text, Qt::Key_Backspace);
    EXPECT_FALSE(find->isEnabled());
    // Enter with nothing to find does nothing.
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(FindWindow(), window);
    Cancel(window);
}

TEST_F(FindWindowTest, TheTextTakesAtMostTenBytes)
{
    Fill({"a"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    auto* text = DlgItem<QLineEdit>(window, IDC_FIND_TEXT);
    TypeText(text, "ABCDEFGHIJKL");
    // Twelve letters are typed and the first ten stay.
    EXPECT_EQ(text->text(), QString("ABCDEFGHIJ"));
    text->clear();
    // These characters take two bytes each in Shift-JIS. Six of them make 12 bytes, so the sixth
    // is refused, although a limit of ten characters would have let it in.
    TypeText(text, QString::fromUtf8("北海道札幌市"));
    EXPECT_EQ(text->text(), QString::fromUtf8("北海道札幌"));
    Cancel(window);
}

TEST_F(FindWindowTest, APastedNulIsDroppedAndTheRestFound)
{
    Fill({"To", "Tokyo"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    auto* text = DlgItem<QLineEdit>(window, IDC_FIND_TEXT);
    // A NUL inside the text would end a C string after "To". It has to be dropped from the field
    // itself, so that the search gets all of "Tokyo".
    PasteText(text, QStringLiteral("To") + QChar(u'\0') + QStringLiteral("kyo"));
    EXPECT_EQ(text->text(), QStringLiteral("Tokyo"));
    QTest::mouseClick(DlgItem<QPushButton>(window, IDOK), Qt::LeftButton);
    EXPECT_EQ(Selected(), std::vector<int>{1});
    Cancel(window);
}

TEST_F(FindWindowTest, EnterFindsTheNextMatchEachTimeAndTheFocusGoesToTheList)
{
    Fill({"Tokyo1", "Osaka", "Tokyo2", "Nagoya"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    TypeText(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), "Tokyo");
    std::vector<int> hits;
    for (int press = 0; press < 3; ++press) {
        // A hit moves the focus to the list, so the find window has to be made active again before
        // the next Enter.
        QApplication::setActiveWindow(window);
        QTest::keyClick(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), Qt::Key_Return);
        QCoreApplication::processEvents();
        // An assertion and not an expectation, because the lines below read the first element.
        ASSERT_EQ(Selected().size(), 1u);
        EXPECT_EQ(Focused(), Selected()[0]);
        // Compares the rows the table paints as selected with the state the list control reports;
        // the two could drift apart.
        EXPECT_EQ(RowsShownSelected(Table()), Selected());
        EXPECT_EQ(QApplication::focusWidget(), Table());
        hits.push_back(Selected()[0]);
    }
    // Nothing was selected: the search starts below item 0, so item 0 comes after item 2.
    EXPECT_EQ(hits, (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(FindWindow(), window) << "the window stays open";
    Cancel(window);
}

// The direction and the blank option reach the search as the person set them.
struct OptionCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool up;
    bool ignoreBlanks;
    // Typed into the window as it stands, blanks included.
    const char* text;
    // The index of the one item that must be selected afterwards.
    int expected;
};

class FindWindowOptionTest : public FindWindowTest, public testing::WithParamInterface<OptionCase> {};

TEST_P(FindWindowOptionTest, FindsInTheChosenDirectionWithTheChosenBlanks)
{
    Fill({"ab", "a b", "c", "ab"});
    // The search starts from row 2, "c", which matches none of the texts, so a hit has to come
    // from moving up or down.
    ClickRow(Table(), 2);
    QWidget* window = Open();
    ASSERT_TRUE(window);
    TypeText(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), GetParam().text);
    // The window opens with downwards chosen and blanks counted, so a click is needed only for the
    // other setting.
    if (GetParam().up)
        QTest::mouseClick(DlgItem<QRadioButton>(window, IDC_FIND_UP), Qt::LeftButton);
    if (GetParam().ignoreBlanks)
        QTest::mouseClick(DlgItem<QCheckBox>(window, IDC_FIND_IGNOREBLANK), Qt::LeftButton);
    QTest::mouseClick(DlgItem<QPushButton>(window, IDOK), Qt::LeftButton);
    EXPECT_EQ(Selected(), std::vector<int>{GetParam().expected});
    Cancel(window);
}

// From row 2 upwards, "ab" passes over "a b" in row 1 and stops at row 0. With blanks ignored, row
// 1 reads as "ab" and is found first. In the last case the typed "a b" loses its blank too, so it
// matches "ab" in row 3.
INSTANTIATE_TEST_SUITE_P(Options, FindWindowOptionTest,
    testing::Values(OptionCase{"Down", false, false, "ab", 3},
                    OptionCase{"Up", true, false, "ab", 0},
                    OptionCase{"UpIgnoringBlanks", true, true, "ab", 1},
                    OptionCase{"DownIgnoringBlanksInTheText", false, true, "a b", 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(FindWindowTest, NothingFoundIsReportedAndTheWindowStaysOpenWithNothingSelected)
{
    Fill({"Tokyo", "Osaka", "Nagoya"});
    // A row is selected beforehand so that the end of the test can show the selection cleared
    // while the focus stays on row 1.
    ClickRow(Table(), 1);
    QWidget* window = Open();
    ASSERT_TRUE(window);
    TypeText(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), "Kyoto");
    SeenMessageBox seen;
    // The answer has to be arranged before the click, because the message box comes up and waits
    // inside it.
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);
    QTest::mouseClick(DlgItem<QPushButton>(window, IDOK), Qt::LeftButton);
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QString::fromUtf8("見つかりませんでした"));
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.title, QString::fromUtf8("ポルメナ"));
    EXPECT_EQ(FindWindow(), window);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Focused(), 1);
    Cancel(window);
}

TEST_F(FindWindowTest, AListEmptiedWhileTheWindowIsOpenFindsNothing)
{
    Fill({"Tokyo"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    TypeText(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), "Tokyo");
    // The text is still in the field, so the find button stays usable and the search runs over a
    // list with no items.
    m_view->SendMessage(LVM_DELETEALLITEMS);
    SeenMessageBox seen;
    ClickNextMessageBoxButton(QMessageBox::Ok, &seen);
    QTest::mouseClick(DlgItem<QPushButton>(window, IDOK), Qt::LeftButton);
    EXPECT_EQ(seen.text, QString::fromUtf8("見つかりませんでした"));
    Cancel(window);
}

// The window searches the view whose member it is, wherever that view lives: here the main window
// holds another list view, which the search must not touch.
TEST_F(FindWindowTest, TheWindowSearchesTheViewThatOpenedIt)
{
    // Both lists have "Osaka" at index 1, so a search in the wrong view would leave a selection
    // there and not go unnoticed.
    Fill({"Tokyo", "Osaka"});
    QWidget elsewhere;
    elsewhere.resize(300, 200);
    auto* other = new CKolvarView;
    ASSERT_TRUE(other->Create(&elsewhere, CREATESTRUCT{}));
    other->OnInitialUpdate();
    elsewhere.show();
    for (const char* name : {"Kyoto", "Osaka"}) {
        auto* record = new CAccessPoint;
        record->m_strName = name;
        other->PostMessage(UM_ADDRECORD, 0, reinterpret_cast<LPARAM>(record));
    }
    AfxDrainMessages();

    // Sent to the second view directly, since Open() sends the command to the fixture's own view.
    other->SendMessage(WM_COMMAND, ID_AP_FIND);
    QWidget* window = FindWindow();
    ASSERT_TRUE(window);
    TypeText(DlgItem<QLineEdit>(window, IDC_FIND_TEXT), "Osaka");
    QTest::mouseClick(DlgItem<QPushButton>(window, IDOK), Qt::LeftButton);
    EXPECT_EQ(other->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_TRUE(Selected().empty());
    Cancel(window);
    // The host widget is a local variable, so the view inside it is destroyed before that goes out
    // of scope.
    other->DestroyWindow();
}

TEST_F(FindWindowTest, TheMainWindowStaysUsableWhileTheWindowIsOpen)
{
    Fill({"a", "b", "c"});
    QWidget* window = Open();
    ASSERT_TRUE(window);
    EXPECT_FALSE(static_cast<QDialog*>(window)->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Although another view can open it, the window belongs to the main window and not to the
    // view.
    EXPECT_EQ(window->parentWidget(), m_main.Widget());
    ClickRow(Table(), 2);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    Cancel(window);
}

TEST_F(FindWindowTest, ClosingTheMainWindowWithTheWindowOpenStoresNoPlace)
{
    Fill({"a"});
    // A QPointer turns null when its widget is deleted, which lets the test see that the window
    // went with its owner.
    QPointer<QWidget> window = Open();
    ASSERT_TRUE(window);
    m_main.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    const Profile stored("Morvel", QString::fromUtf8("ポルメナ"));
    // The first and the last of the four values are looked for, so a place written in part would
    // show as well.
    EXPECT_FALSE(stored.Contains("SerchWindow", "Left"));
    EXPECT_FALSE(stored.Contains("SerchWindow", "Height"));
}

} // namespace
