/*
 * A proxy style that paints menus and menu bars itself, in colours taken from a MenuLook. Looks
 * are kept per window, plus a default one. lookFor() walks up a widget's parents to the first
 * window with a registered look, and otherwise uses the default. Any widget that is not a menu or
 * menu bar, or whose look is not active, is painted by the base style. drawPrimitive() and
 * drawControl() sort the elements into panel fills, frames, bar items and menu items. Every change
 * of look repaints the visible menus and bars at once.
 */
#include "ui/MenuRenderer.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

namespace {

bool isMenuWidget(const QWidget *widget)
{
    return qobject_cast<const QMenu *>(widget) || qobject_cast<const QMenuBar *>(widget);
}

// Without a gradient this is the plain colour. With one, the shade runs from 35% lighter to 8%
// darker across `rect`. Callers pass the whole bar or column as `rect` rather than the painted
// piece, so adjacent pieces continue one shade.
QBrush fill(const QColor &colour, const QRect &rect, bool gradient, Qt::Orientation direction)
{
    if (!gradient)
        return colour;
    QLinearGradient shade(rect.topLeft(), direction == Qt::Vertical ? rect.bottomLeft() : rect.topRight());
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(108));
    return shade;
}

// The tick's points are fractions of the box. For a 16 px box at the origin, it runs from (3.2, 8)
// down to (6.72, 11.52) and up to (12.8, 4.48).
void drawCheckMark(QPainter *painter, const QRect &box, const QColor &colour)
{
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.5);
    tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    tick.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.28);
    painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(tick);
}

} // namespace

// A null base makes the proxy draw on top of the application's default style.
MenuRenderer::MenuRenderer() : QProxyStyle(nullptr)
{
}

// The default look applies to every menu that has no window with a look of its own among its
// parents.
void MenuRenderer::setDefaultLook(const MenuLook &look)
{
    m_default = look;
    repaintMenus();
}

void MenuRenderer::setLook(const QWidget *window, const MenuLook &look)
{
    if (!window)
        return;
    // The destroyed connection is made only on the first insert for a window, so calling setLook
    // again adds no duplicate handlers. The captured pointer is used only as a key for removal.
    if (!m_looks.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { m_looks.remove(window); });
    m_looks.insert(window, look);
    repaintMenus();
}

const MenuLook &MenuRenderer::lookFor(const QWidget *widget) const
{
    // The nearest ancestor wins. For example, a menu bar inside window W takes W's look even when
    // W's own parent has a different one.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const auto found = m_looks.constFind(w);
        if (found != m_looks.constEnd())
            return *found;
    }
    return m_default;
}

// Returns null for non-menu widgets and for inactive looks. Every drawing override treats null as
// "leave it to the base style".
const MenuLook *MenuRenderer::drawingLook(const QWidget *widget) const
{
    if (!isMenuWidget(widget))
        return nullptr;
    const MenuLook &look = lookFor(widget);
    return look.active ? &look : nullptr;
}

void MenuRenderer::repaintMenus() const
{
    // Open menus and visible bars show the new look at once.
    for (QWidget *widget : QApplication::allWidgets()) {
        // update() only schedules a repaint, so hidden menus pick up the look the next time they
        // are painted.
        if (isMenuWidget(widget) && widget->isVisible())
            widget->update();
    }
}

void MenuRenderer::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const MenuLook *look = drawingLook(widget);
    if (!look) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, look->color);
        return;
    case PE_FrameMenu: {
        // The rectangle is shrunk by one pixel because a 1 px outline of a rectangle covers one
        // pixel more than its size. For a 100×50 rectangle, the lines then fall on columns 0 to 99
        // and rows 0 to 49.
        const QRect r = option->rect.adjusted(0, 0, -1, -1);
        painter->setBrush(Qt::NoBrush);
        if (look->flat) {
            // A flat frame is one outline in the separator colour, darkened by 15%.
            painter->setPen(look->separator.darker(115));
            painter->drawRect(r);
        } else {
            // A raised frame: light top-left, shadow bottom-right.
            painter->setPen(look->color.lighter(150));
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(look->color.darker(170));
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
        }
        return;
    }
    // The bar's panel and its empty area share fillMenuBar(), so both get the same shade.
    case PE_PanelMenuBar:
        fillMenuBar(*look, option->rect, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void MenuRenderer::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    const MenuLook *look = drawingLook(widget);
    if (!look) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    switch (element) {
    case CE_MenuItem:
        drawMenuItem(*look, option, painter, widget);
        return;
    case CE_MenuEmptyArea:
        painter->fillRect(option->rect, look->color);
        return;
    case CE_MenuBarItem:
        drawMenuBarItem(*look, option, painter, widget);
        return;
    case CE_MenuBarEmptyArea:
        fillMenuBar(*look, option->rect, painter);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void MenuRenderer::fillMenuBar(const MenuLook &look, const QRect &rect, QPainter *painter) const
{
    painter->fillRect(rect, fill(look.menuBar, rect, look.gradient, Qt::Vertical));
}

void MenuRenderer::drawMenuBarItem(const MenuLook &look, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // An option of the wrong type draws nothing rather than falling back to the base style.
    if (!item)
        return;
    // The pen, brush and font are changed below, so the painter's state is saved and restored
    // around them.
    painter->save();
    const QRect r = item->rect;
    // The bar's own background under every item, so a gradient runs on.
    const QRect bar = widget ? widget->rect() : r;
    painter->fillRect(r, fill(look.menuBar, bar, look.gradient, Qt::Vertical));
    const bool enabled = item->state & State_Enabled;
    // A bar item is highlighted while it is hovered or pressed or while its menu is open, and only
    // when it is enabled.
    const bool highlighted = enabled && (item->state & (State_Selected | State_Sunken));
    if (highlighted) {
        const QRect box = r.adjusted(1, 1, -2, -2);
        painter->fillRect(box, fill(look.select, box, look.gradient, Qt::Vertical));
        painter->setPen(look.selectBorder);
        painter->drawRect(box);
    }
    const QColor text = !enabled ? look.disabled : highlighted ? look.selectFont : look.text;
    painter->setPen(text);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    // When the style says shortcuts should not be underlined, the mnemonic marker is still taken
    // out of the text but nothing is drawn under the letter.
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    painter->setFont(item->font);
    painter->drawText(r, flags, item->text);
    painter->restore();
}

void MenuRenderer::drawMenuItem(const MenuLook &look, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return;
    painter->save();
    const QRect r = item->rect;
    // The icon strip is at least 24 px wide. A maximum icon width of 16 gives 24; one of 32 gives
    // 36.
    const int strip = qMax(item->maxIconWidth, 20) + 4;
    const QRect stripRect(r.left(), r.top(), strip, r.height());
    painter->fillRect(r, look.color);
    // The picture column: one band down the whole menu.
    QRect column = stripRect;
    // The gradient column is stretched to the menu's full height, so each item paints only its
    // slice of one band.
    if (widget)
        column.setHeight(widget->height());
    painter->fillRect(stripRect, fill(look.iconBack, column, look.gradient, Qt::Horizontal));

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // The separator starts 4 px past the strip and ends 2 px before the right edge, on the
        // row's centre line.
        painter->setPen(look.separator);
        const int y = r.center().y();
        painter->drawLine(r.left() + strip + 4, y, r.right() - 2, y);
        painter->restore();
        return;
    }

    const bool enabled = item->state & State_Enabled;
    const bool selected = enabled && (item->state & State_Selected);
    if (selected) {
        const QRect box = r.adjusted(1, 0, -2, -1);
        painter->fillRect(box, fill(look.select, box, look.gradient, Qt::Vertical));
        painter->setPen(look.selectBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(box);
        // Outside the flat look, a 1 px darker line along the bottom of the highlight makes it
        // look raised.
        if (!look.flat) {
            // Raised rather than flat: a shadow under the highlight.
            painter->setPen(look.select.darker(160));
            painter->drawLine(box.left() + 1, box.bottom(), box.right(), box.bottom());
        }
    }

    // The mark is 16 px at most and 4 px less than the row height. A 22 px row gives 16, an 18 px
    // row gives 14. It is centred in both the strip and the row; with a 24 px strip and a 16 px
    // mark it starts 4 px in.
    const int mark = qMin(r.height() - 4, 16);
    const QRect markBox(r.left() + (strip - mark) / 2, r.top() + (r.height() - mark) / 2, mark, mark);
    const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    if (!item->icon.isNull()) {
        const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
        // The icon is requested at the style's small-icon size and at the device's pixel ratio.
        // Its On or Off variant follows the item's checked state.
        const int size = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
        const QPixmap picture = item->icon.pixmap(QSize(size, size), painter->device()->devicePixelRatio(), mode,
                                                  checked ? QIcon::On : QIcon::Off);
        // A checked item with an icon gets a frame around the icon instead of a tick or a dot.
        if (checked) {
            painter->setPen(look.checked);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(markBox.adjusted(-2, -2, 1, 1));
        }
        painter->drawPixmap(markBox.center() - QPoint(size / 2, size / 2) + QPoint(1, 1), picture);
    } else if (checked) {
        const QColor colour = enabled ? look.checked : look.disabled;
        // An exclusive item gets a dot inset by 30% of the mark on every side. A 16 px mark gives
        // a dot about 6.4 px across.
        if (item->checkType == QStyleOptionMenuItem::Exclusive) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawEllipse(QRectF(markBox).adjusted(mark * 0.3, mark * 0.3, -mark * 0.3, -mark * 0.3));
        } else {
            painter->setRenderHint(QPainter::Antialiasing);
            drawCheckMark(painter, markBox, colour);
        }
    }

    const QColor text = !enabled ? look.disabled : selected ? look.selectFont : look.text;
    painter->setPen(text);
    painter->setFont(item->font);
    const int arrow = 14;
    // Text starts 8 px past the strip and leaves room for the submenu arrow plus 6 px. For a 200
    // px row with a 24 px strip, it starts at 32 and is 148 px wide.
    const QRect textRect(r.left() + strip + 8, r.top(), r.width() - strip - 8 - arrow - 6, r.height());
    QString label = item->text;
    QString shortcut;
    // Text after a tab is the shortcut. It is drawn right-aligned in the same rectangle, while the
    // label stays left-aligned.
    const qsizetype tab = label.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = label.mid(tab + 1);
        label.truncate(tab);
    }
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    painter->drawText(textRect, flags | Qt::AlignLeft, label);
    if (!shortcut.isEmpty())
        painter->drawText(textRect, flags | Qt::AlignRight, shortcut);

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // The submenu arrow is a triangle a quarter of the row tall on each side of the centre. A
        // 22 px row gives h = 5, with the tip 5 px right of its base.
        const int h = r.height() / 4;
        const int x = r.right() - arrow + 2;
        const int y = r.center().y();
        QPainterPath head;
        head.moveTo(x, y - h);
        head.lineTo(x + h, y);
        head.lineTo(x, y + h);
        head.closeSubpath();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // The arrow is filled with the text colour, so it turns disabled or selected along with
        // the label.
        painter->setBrush(text);
        painter->drawPath(head);
    }
    painter->restore();
}
