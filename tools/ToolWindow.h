#pragma once

#include "base/FormWindow.h"

class QAbstractButton;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// A tool window: Escape closes it the way its "Вернуться" does, with every
// step of its close; it opens centred on the desktop the first time.
class ToolWindow : public FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Closes without the fade, for a window the design closes at once.
    void closeWithoutFade(QCloseEvent *event);

    // A button that never takes Enter from a text area by being the default.
    QPushButton *addButton(const QString &caption, const QString &hint, const char *objectName);
    // A context-menu item with its hint.
    static QAction *addItem(QMenu *menu, const char *objectName, const QString &caption, const QString &hint);
    // "Копировать" (the selection, when there is one) and "Копировать всё"
    // (selects the whole text and copies it) of a text area.
    void addCopyItems(QMenu *menu, QPlainTextEdit *text, const QString &copyHint, const QString &copyAllHint);
    // `menu` opens on a right click in `text`.
    static void openOnRightClick(QMenu *menu, QPlainTextEdit *text);

private:
    bool m_closing = false;
    bool m_placed = false;
};
