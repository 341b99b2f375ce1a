// SPDX-License-Identifier: MIT
// The floor under the program's start-up: a Qt Widgets program no smaller than a window of its kind
// can be (a title, a menu bar of a few menus, a tool bar, a status bar and a two-column item view),
// shown at the size the program takes when it starts without settings. It is linked with the same
// probe as the program and ends at its first paint, so that the start-up benchmark sets the
// program beside what Qt itself costs for such a window.
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    // The name by which the probe knows the window whose first paint it waits for.
    window.setObjectName(QStringLiteral("MainFrame"));
    window.setWindowTitle(QStringLiteral("無題 - ポルメナ"));

    // The same menu titles as the program's, so that the first paint lays out the same scripts.
    for (const QString& title : {QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("編集(&E)"), QStringLiteral("表示(&V)"),
                                 QStringLiteral("設定(&S)"), QStringLiteral("ﾍﾙﾌﾟ(&H)")})
        window.menuBar()->addMenu(title)->addAction(QStringLiteral("新規作成(&N)"));

    // Icons of one colour each, drawn in memory: the style's standard icons would look through the
    // desktop's icon theme first, which is no part of the floor.
    QToolBar* tools = window.addToolBar(QStringLiteral("ﾂｰﾙﾊﾞｰ"));
    for (const Qt::GlobalColor colour : {Qt::darkBlue, Qt::darkYellow, Qt::darkGreen, Qt::darkRed}) {
        QPixmap icon(16, 15);
        icon.fill(colour);
        tools->addAction(QIcon(icon), QString());
    }

    window.statusBar()->showMessage(QStringLiteral("ﾚﾃﾞｨ"));

    auto* list = new QTableWidget(0, 2);
    list->setHorizontalHeaderLabels({QStringLiteral("ｱｸｾｽﾎﾟｲﾝﾄ"), QStringLiteral("電話番号")});
    list->verticalHeader()->hide();
    window.setCentralWidget(list);

    // Three quarters of the screen, placed by the window system, as the program's first start is.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    window.resize(area.width() * 3 / 4, area.height() * 3 / 4);
    window.show();
    return application.exec();
}
