/*
 * Draws the program's picture in a 64-unit square from plain shapes, scaled to the requested pixel
 * size, and wraps it as an icon that prefers the theme's own picture, building the drawn sizes
 * once.
 */
#include "ui/ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QImage drawProgramIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on that 64-unit grid: at size 16 the scale is 0.25, so the 60-unit
    // tile covers 15 pixels.
    p.scale(size / 64.0, size / 64.0);

    // A blue tile with a sheet of paper on it...
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, QColor(0x3B, 0x82, 0xD6));
    tile.setColorAt(1, QColor(0x1F, 0x4E, 0x9A));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QPainterPath sheet;
    sheet.moveTo(16, 10);
    sheet.lineTo(40, 10);
    sheet.lineTo(50, 20);
    sheet.lineTo(50, 54);
    sheet.lineTo(16, 54);
    sheet.closeSubpath();
    p.setBrush(QColor(0xFA, 0xFA, 0xF7));
    p.drawPath(sheet);
    p.setBrush(QColor(0xC9, 0xD6, 0xE8));
    QPainterPath fold;
    fold.moveTo(40, 10);
    fold.lineTo(40, 20);
    fold.lineTo(50, 20);
    fold.closeSubpath();
    p.drawPath(fold);

    // ...with the lines of a letter and a bold "L" in the program's amber.
    p.setBrush(QColor(0x9A, 0xA8, 0xBC));
    // Four lines, at 28, 34, 40 and 46.
    for (int y = 28; y <= 46; y += 6)
        p.drawRect(QRectF(31, y, 14, 2.2));
    p.setBrush(QColor(0xE8, 0xA3, 0x1C));
    // The L is a vertical bar and a foot that share its bottom 7 units.
    p.drawRect(QRectF(20, 16, 7, 32));
    p.drawRect(QRectF(20, 41, 18, 7));
    return image;
}

QIcon programIcon()
{
    // Built once on the first call; later calls return the same icon.
    static const QIcon icon = [] {
        QIcon drawn;
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
            drawn.addPixmap(QPixmap::fromImage(drawProgramIcon(size)));
        // The drawn set serves as the fallback when the theme has no icon of that name.
        return QIcon::fromTheme(QStringLiteral("lettrix"), drawn);
    }();
    return icon;
}
