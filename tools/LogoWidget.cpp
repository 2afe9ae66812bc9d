/*
 * Paints the logo with QPainter on each paint event rather than from a bitmap. It draws a dark
 * gradient, a sheet of paper with a folded corner and ruled lines, a tilted pen, the name, the
 * ProductInfo version, a subtitle and a thin bevel. Every position is a fixed pixel coordinate
 * inside the Width × Height box. A double-click only emits doubleClicked(); what follows is up to
 * whatever receives it.
 */
#include "tools/LogoWidget.h"

#include "config/ProductInfo.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

LogoWidget::LogoWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image1"));
    // The drawing uses absolute coordinates, so the widget has a fixed size; at any other size the
    // shapes would not scale with it.
    setFixedSize(Width, Height);
    setToolTip(QStringLiteral("Логотип программы (двойной щелчок - закрыть окно)"));
}

void LogoWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(0x1F, 0x3A, 0x68));
    sky.setColorAt(1, QColor(0x0B, 0x16, 0x2E));
    p.fillRect(rect(), sky);

    // A sheet of paper with a folded corner and written lines.
    const QRectF sheet(38, 52, 128, 168);
    // With sheet (38, 52, 128, 168) the right edge is 166. The outline therefore runs (38,52) →
    // (136,52) → (166,82) → (166,220) → (38,220), cutting off a 30-pixel corner that the fold
    // triangle fills.
    QPainterPath paper;
    paper.moveTo(sheet.topLeft());
    paper.lineTo(sheet.right() - 30, sheet.top());
    paper.lineTo(sheet.right(), sheet.top() + 30);
    paper.lineTo(sheet.bottomRight());
    paper.lineTo(sheet.bottomLeft());
    paper.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xF4, 0xEA));
    p.drawPath(paper);
    QPainterPath fold;
    fold.moveTo(sheet.right() - 30, sheet.top());
    fold.lineTo(sheet.right() - 30, sheet.top() + 30);
    fold.lineTo(sheet.right(), sheet.top() + 30);
    fold.closeSubpath();
    p.setBrush(QColor(0xC9, 0xC3, 0xB0));
    p.drawPath(fold);
    p.setPen(QPen(QColor(0x8A, 0x9B, 0xB8), 3, Qt::SolidLine, Qt::RoundCap));
    // Lines fall at y = 104, 120 … 200, and their ends step back by 0, 18 or 36 pixels as k % 3
    // cycles; for example, k = 4 ends at 166 − 16 − 18 = 132.
    for (int k = 0; k < 7; ++k) {
        const qreal y = sheet.top() + 52 + k * 16;
        const qreal end = sheet.right() - 16 - (k % 3) * 18;
        p.drawLine(QPointF(sheet.left() + 16, y), QPointF(end, y));
    }

    // A pen across the sheet.
    p.save();
    // restore() below undoes this shift and turn, so the text is drawn upright. In local
    // coordinates the pen body spans y −90..30 and the nib tip reaches y 52.
    p.translate(150, 150);
    p.rotate(-38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xB3, 0x3C));
    p.drawRoundedRect(QRectF(-8, -90, 16, 120), 4, 4);
    QPainterPath nib;
    nib.moveTo(-8, 30);
    nib.lineTo(8, 30);
    nib.lineTo(0, 52);
    nib.closeSubpath();
    p.setBrush(QColor(0x3B, 0x3B, 0x3B));
    p.drawPath(nib);
    p.restore();

    // The name and the version.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(QRectF(190, 70, 270, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lettrix"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(18);
    p.setFont(small);
    p.setPen(QColor(0xE8, 0xB3, 0x3C));
    p.drawText(QRectF(194, 150, 270, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("версия ") + ProductInfo::version());
    small.setPixelSize(14);
    p.setFont(small);
    p.setPen(QColor(0xC8, 0xD2, 0xE6));
    p.drawText(QRectF(194, 182, 270, 44), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Текстовый редактор для писем и заметок"));

    // Thin raised lines along the left, top and right edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Antialiasing is off so these one-pixel lines stay sharp. Light is drawn on the top and left
    // and dark on the right, and there is no bottom line.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    p.setPen(light);
    p.drawLine(0, 0, Width - 1, 0);
    p.drawLine(0, 0, 0, Height - 1);
    p.setPen(dark);
    p.drawLine(Width - 1, 0, Width - 1, Height - 1);
}

void LogoWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Accepted so the double-click does not also reach the parent widget.
    event->accept();
    Q_EMIT doubleClicked();
}
