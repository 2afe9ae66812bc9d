/*
 * Builds a Russian context menu for a plain-text area whose actions work on that area and exchange
 * text through the program's Clipboard instead of Qt's. The menu is a child of the area and pops
 * up where the user asked for it.
 */
#include "ui/TextAreaMenu.h"

#include "ui/Clipboard.h"

#include <QMenu>
#include <QPlainTextEdit>

namespace {

QString selectionOf(const QPlainTextEdit *area)
{
    QString text = area->textCursor().selectedText();
    // selectedText() marks line breaks with Unicode paragraph and line separators; both become
    // '\n' so the clipboard gets ordinary lines.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QMenu *attachTextAreaMenu(QPlainTextEdit *area, Clipboard &clipboard)
{
    auto *menu = new QMenu(area);
    menu->setObjectName(area->objectName() + QStringLiteral("Menu"));
    // Each action gets an object name so it can be found by name; its handler uses the area as
    // context, so the connection ends with the area.
    auto add = [menu, area](const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, area, handler);
    };
    add("undo", QStringLiteral("Отменить"), [area] { area->undo(); });
    // Cut and paste do nothing on a read-only area, while copy still works; the clipboard is
    // captured by reference, so it must outlive the area.
    add("cut", QStringLiteral("Вырезать"), [area, &clipboard] {
        if (area->isReadOnly() || !area->textCursor().hasSelection())
            return;
        clipboard.setText(selectionOf(area));
        area->textCursor().removeSelectedText();
    });
    add("copy", QStringLiteral("Копировать"), [area, &clipboard] {
        if (area->textCursor().hasSelection())
            clipboard.setText(selectionOf(area));
    });
    add("paste", QStringLiteral("Вставить"), [area, &clipboard] {
        if (!area->isReadOnly())
            area->insertPlainText(clipboard.text());
    });
    add("delete", QStringLiteral("Удалить"), [area] {
        if (!area->isReadOnly())
            area->textCursor().removeSelectedText();
    });
    add("selectAll", QStringLiteral("Выделить всё"), [area] { area->selectAll(); });

    // Replaces the widget's built-in menu with a signal that carries a widget-local point, which
    // is mapped to screen coordinates for the popup.
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, menu,
                     [menu, area](const QPoint &pos) { menu->popup(area->mapToGlobal(pos)); });
    return menu;
}
