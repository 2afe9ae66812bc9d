#pragma once

#include "ui/TrayService.h"

#include <QObject>

class CommandRegistry;
class QWidget;
struct AppContext;

// Hides the window to the tray: the window and its task-bar button go and
// the tray icon stands in for them. Where the desktop has no tray the
// window is minimised instead, so it can always be got back.
void hideWindowToTray(QWidget &window, TrayService &tray);

// `CoolTrayIcon1` and its menu `PopupMenu2`: the icon's tooltip and clicks,
// "Скрыть", "Показать", "Справка", "Настройка..." and "Выход" of the menu,
// and minimising the main window to the tray while "Сворачивать в трей" is on.
class TrayControl : public QObject
{
    Q_OBJECT
public:
    TrayControl(QWidget &window, AppContext &context, CommandRegistry &registry);

    void hideToTray();
    // The window back from the tray (or from its minimised state), in front;
    // with the icon place "Только на панели задач" the icon goes again.
    void showFromTray();
    void click(TrayService::Click button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int place() const;

    QWidget &m_window;
    AppContext &m_context;
    CommandRegistry &m_registry;
};
