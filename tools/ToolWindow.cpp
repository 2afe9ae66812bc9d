/*
 * Gives the tool windows their common behaviour. Escape is routed through close so the full close
 * sequence runs, and the first show made by the program centres the window on the primary screen.
 * Helpers build hinted buttons and text-area context menus.
 */
#include "tools/ToolWindow.h"

#include "base/AppContext.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>

void ToolWindow::reject()
{
    // QDialog's closeEvent calls reject while the dialog is visible, and m_closing sends that call
    // to the base. Escape arrives with m_closing false and goes through close() and the whole
    // close sequence.
    if (m_closing)
        FormWindow::reject();
    else
        close();
}

void ToolWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // Only the first show the program makes itself is centred; spontaneous shows, such as
    // restoring from minimised, keep the position.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    FormWindow::closeEvent(event);
    m_closing = false;
}

void ToolWindow::closeWithoutFade(QCloseEvent *event)
{
    m_closing = true;
    // Skips FormWindow::closeEvent and goes straight to QDialog's, which still calls reject, so
    // m_closing is set around it as in closeEvent.
    QDialog::closeEvent(event);
    m_closing = false;
}

QPushButton *ToolWindow::addButton(const QString &caption, const QString &hint, const char *objectName)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // Not auto-default, so Enter in the dialog does not press this button.
    button->setAutoDefault(false);
    return button;
}

QAction *ToolWindow::addItem(QMenu *menu, const char *objectName, const QString &caption, const QString &hint)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(objectName));
    item->setStatusTip(hint);
    item->setToolTip(hint);
    return item;
}

void ToolWindow::addCopyItems(QMenu *menu, QPlainTextEdit *text, const QString &copyHint, const QString &copyAllHint)
{
    connect(addItem(menu, "CopyItem", QStringLiteral("Копировать"), copyHint), &QAction::triggered, this, [this, text] {
        const QString selected = text->textCursor().selection().toPlainText();
        // With no selection the clipboard keeps what it had.
        if (!selected.isEmpty())
            m_context.platform.clipboard.setText(selected);
    });
    connect(addItem(menu, "CopyAllItem", QStringLiteral("Копировать всё"), copyAllHint), &QAction::triggered, this,
            [this, text] {
                text->selectAll();
                m_context.platform.clipboard.setText(text->toPlainText());
            });
}

void ToolWindow::openOnRightClick(QMenu *menu, QPlainTextEdit *text)
{
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(text, &QWidget::customContextMenuRequested, menu,
                     [menu, text](const QPoint &at) { menu->popup(text->viewport()->mapToGlobal(at)); });
}
