// SPDX-License-Identifier: MIT
// A window that drags the file named on its command line, as a file manager does, once a mouse
// button goes down in it; for check-launch.sh, which moves the mouse with xdotool.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {
class DragSource : public QLabel {
public:
    explicit DragSource(const QString& file) : QLabel(file), m_file(file)
    {
        setWindowTitle(QStringLiteral("drag source"));
        setMargin(20);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_file)});
        // On X11 the data is asked for once the drop is sent: Qt keeps the drag until then and deletes it.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }

private:
    QString m_file;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.move(0, 0);
    source.show();
    return application.exec();
}
