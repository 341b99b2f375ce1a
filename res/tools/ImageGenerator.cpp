// SPDX-License-Identifier: MIT
// Draws the toolbar strip, the icons and the file type icons into res/images. Run once after a change to a drawing; the
// PNG files it writes are what the program ships:
//   cmake --build build --target kolvar_image_generator && build/res/kolvar_image_generator res/images
// Toolbar buttons are drawn on a 16 by 15 grid: without antialiasing at their own size, so that every
// edge falls on a pixel, and antialiased at twice the size for high-density screens.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kSilver(192, 192, 192);
const QColor kGray(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);
const QColor kTeal(0, 128, 128);
const QColor kAqua(0, 255, 255);

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// A kanji in the Gothic face, as large as the button allows, centred. At the button's own size the
// font's hinted one-pixel strokes are drawn as they are; twice as large the character is bold.
void Kanji(QPainter& p, const QString& text, const QColor& color)
{
    const bool large = p.testRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(large ? 30 : 15);
    font.setWeight(large ? QFont::Bold : QFont::Normal);
    font.setStyleStrategy(large ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Text is drawn in device pixels, so that the font is hinted for the size it has on screen.
    const QTransform scale = p.worldTransform();
    p.save();
    p.resetTransform();
    p.setFont(font);
    p.setPen(color);
    const QRectF cell = scale.mapRect(QRectF(0, 0, kButtonWidth, kButtonHeight));
    p.drawText(cell, Qt::AlignCenter, text);
    p.restore();
}

void NewPage(QPainter& p)
{
    p.fillPath(Polygon({{2, 0}, {10, 0}, {14, 4}, {14, 15}, {2, 15}}), kBlack);
    p.fillPath(Polygon({{3, 1}, {9, 1}, {13, 5}, {13, 14}, {3, 14}}), kWhite);
    p.fillRect(QRectF(9, 1, 1, 4), kBlack);
    p.fillRect(QRectF(9, 4, 4, 1), kBlack);
    p.fillPath(Polygon({{10, 1}, {13, 4}, {10, 4}}), kSilver);
}

void OpenFolder(QPainter& p)
{
    // The back of the folder with its tab, then the front flap swung open.
    p.fillPath(Polygon({{0, 2}, {5, 2}, {6, 3}, {12, 3}, {12, 14}, {0, 14}}), kBlack);
    p.fillPath(Polygon({{1, 3}, {5, 3}, {6, 4}, {11, 4}, {11, 13}, {1, 13}}), kOlive);
    p.fillPath(Polygon({{3, 7}, {16, 7}, {13, 14}, {0, 14}}), kBlack);
    p.fillPath(Polygon({{4, 8}, {14.5, 8}, {12.3, 13}, {1.5, 13}}), kYellow);
    // A sheet sticking out of the folder.
    p.fillRect(QRectF(3, 0, 7, 1), kBlack);
    p.fillRect(QRectF(3, 0, 1, 3), kBlack);
    p.fillRect(QRectF(4, 1, 6, 2), kWhite);
}

void FloppyDisk(QPainter& p)
{
    p.fillPath(Polygon({{1, 0}, {14, 0}, {15, 1}, {15, 15}, {1, 15}}), kBlack);
    p.fillRect(QRectF(2, 1, 12, 13), kNavy);
    // The metal shutter with its window, and the label.
    p.fillRect(QRectF(4, 0, 8, 6), kSilver);
    p.fillRect(QRectF(9, 1, 2, 4), kNavy);
    p.fillRect(QRectF(3, 8, 10, 7), kWhite);
    p.fillRect(QRectF(4, 10, 8, 1), kGray);
    p.fillRect(QRectF(4, 12, 8, 1), kGray);
}

void MagnifyingGlass(QPainter& p)
{
    // The handle first, so that the rim covers its end.
    QPainterPath handle = Polygon({{9, 11}, {11, 9}, {15.5, 13.5}, {13.5, 15.5}});
    p.fillPath(handle, kBlack);
    p.fillPath(Polygon({{10.2, 11}, {11, 10.2}, {14.5, 13.7}, {13.7, 14.5}}), kOlive);
    QPainterPath rim;
    rim.addEllipse(QRectF(0.5, 0.5, 11, 11));
    p.fillPath(rim, kBlack);
    QPainterPath glass;
    glass.addEllipse(QRectF(2, 2, 8, 8));
    p.fillPath(glass, kAqua);
    QPainterPath shine;
    shine.addEllipse(QRectF(3, 3, 3, 3));
    p.fillPath(shine, kWhite);
}

void QuestionMark(QPainter& p)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(17);
    font.setWeight(QFont::Black);
    QPainterPath glyph;
    glyph.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = glyph.boundingRect();
    const qreal scale = 13.0 / box.height();
    QTransform t;
    t.translate(kButtonWidth / 2.0, kButtonHeight / 2.0);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    glyph = t.map(glyph);
    p.setPen(QPen(kBlack, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(glyph);
    p.fillPath(glyph, kYellow);
}

const std::function<void(QPainter&)> kButtons[] = {
    NewPage,
    OpenFolder,
    FloppyDisk,
    [](QPainter& p) { Kanji(p, QString::fromUtf8("修"), kBlue); },
    [](QPainter& p) { Kanji(p, QString::fromUtf8("加"), kGreen); },
    [](QPainter& p) { Kanji(p, QString::fromUtf8("削"), kRed); },
    MagnifyingGlass,
    QuestionMark,
};

QImage ToolbarStrip(int scale)
{
    const int count = int(std::size(kButtons));
    QImage strip(count * kButtonWidth * scale, kButtonHeight * scale, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    for (int i = 0; i < count; ++i) {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing, scale > 1);
        p.setRenderHint(QPainter::TextAntialiasing, scale > 1);
        p.setClipRect(i * kButtonWidth * scale, 0, kButtonWidth * scale, kButtonHeight * scale);
        p.scale(scale, scale);
        p.translate(i * kButtonWidth, 0);
        kButtons[i](p);
    }
    return strip;
}

// Icon 128, the program: a phone book, a blue bound book with a telephone on its cover. Drawn on
// a 32-unit grid.
void ProgramIcon(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    p.drawRoundedRect(QRectF(7, 3, 22, 27), 2, 2);
    p.setPen(QPen(QColor(170, 170, 160), 0.8));
    for (qreal y = 6; y < 29; y += 2.5)
        p.drawLine(QPointF(26, y), QPointF(28.5, y));
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(QColor(30, 60, 150));
    p.drawRoundedRect(QRectF(3, 2, 23, 28), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(15, 35, 100));
    p.drawRect(QRectF(3.5, 2.5, 3.5, 27));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(18);
    QPainterPath phone;
    phone.addText(0, 0, font, QString::fromUtf8("☎"));
    const QRectF box = phone.boundingRect();
    phone.translate(16.5 - box.center().x(), 14 - box.center().y());
    p.fillPath(phone, kWhite);
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(10, 22, 13, 4), 1, 1);
}

// Icon 131, the access networks: a globe with a line running into it.
void NetworkIcon(QPainter& p)
{
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QRectF(3, 3, 22, 22));
    p.setPen(QPen(QColor(200, 230, 255), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(9, 3, 10, 22));
    p.drawLine(QPointF(14, 3), QPointF(14, 25));
    p.drawLine(QPointF(3, 14), QPointF(25, 14));
    p.drawLine(QPointF(5, 8.5), QPointF(23, 8.5));
    p.drawLine(QPointF(5, 19.5), QPointF(23, 19.5));
    p.setPen(QPen(kTeal, 2.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cable;
    cable.moveTo(22, 22);
    cable.cubicTo(26, 26, 24, 29, 29, 29);
    p.drawPath(cable);
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(19, 19, 6, 6), 1.5, 1.5);
}

// The phone book file type: a sheet of paper with a folded corner and ruled lines, and the program's
// blue phone book in front of it, so that a file manager shows which program the file belongs to.
void PhoneBookFileIcon(QPainter& p)
{
    QPainterPath sheet;
    sheet.moveTo(5, 1.5);
    sheet.lineTo(20, 1.5);
    sheet.lineTo(27, 8.5);
    sheet.lineTo(27, 30.5);
    sheet.lineTo(5, 30.5);
    sheet.closeSubpath();
    p.setPen(QPen(kGray, 1.0));
    p.setBrush(kWhite);
    p.drawPath(sheet);
    p.setBrush(QColor(220, 220, 220));
    QPainterPath corner;
    corner.moveTo(20, 1.5);
    corner.lineTo(20, 8.5);
    corner.lineTo(27, 8.5);
    corner.closeSubpath();
    p.drawPath(corner);
    p.setPen(QPen(QColor(150, 170, 200), 1.0));
    for (qreal y = 6; y < 16; y += 3)
        p.drawLine(QPointF(8, y), QPointF(17, y));
    p.save();
    p.translate(9, 13);
    p.scale(0.55, 0.55);
    ProgramIcon(p);
    p.restore();
}

QImage Icon(const std::function<void(QPainter&)>& draw, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

bool Save(const QImage& image, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(ToolbarStrip(1), dir, QStringLiteral("toolbar.png")) &&
              Save(ToolbarStrip(2), dir, QStringLiteral("toolbar@2x.png"));
    ok = ok && Save(Icon(ProgramIcon, 32), dir, QStringLiteral("kolvar.png")) &&
         Save(Icon(ProgramIcon, 64), dir, QStringLiteral("kolvar@2x.png")) &&
         Save(Icon(NetworkIcon, 32), dir, QStringLiteral("about2.png")) &&
         Save(Icon(NetworkIcon, 64), dir, QStringLiteral("about2@2x.png"));
    for (int size : {16, 24, 48, 64, 128, 256})
        ok = ok && Save(Icon(ProgramIcon, size), dir, QStringLiteral("kolvar-%1.png").arg(size));
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = ok && Save(Icon(PhoneBookFileIcon, size), dir, QStringLiteral("phonebook-%1.png").arg(size));
    return ok ? 0 : 1;
}
