#include "ui/ProgramIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QIcon drawnIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 32, 48}) {
        QPixmap page(size, size);
        page.fill(Qt::transparent);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(60, 60, 60), 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(size * 0.15, 0.5, size * 0.7, size - 1.0));
        QFont font;
        font.setBold(true);
        font.setPixelSize(size * 2 / 3);
        painter.setFont(font);
        painter.setPen(QColor(0, 90, 160));
        painter.drawText(page.rect(), Qt::AlignCenter, QStringLiteral("L"));
        painter.end();
        icon.addPixmap(page);
    }
    return icon;
}

} // namespace

QIcon programIcon()
{
    static const QIcon icon = [] {
        const QIcon themed = QIcon::fromTheme(QStringLiteral("accessories-text-editor"));
        return themed.isNull() ? drawnIcon() : themed;
    }();
    return icon;
}
