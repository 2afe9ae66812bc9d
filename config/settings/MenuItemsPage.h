#pragma once

#include "config/settings/SettingsPage.h"

#include <array>

class QListWidget;

// "Пункты меню": the captions of the five user items of the editor's
// "Дополнительно" submenu, each chosen from the list of actions, and the
// switch that shows the submenu. Each change is written at once; the page
// has no "Принять".
class MenuItemsPage : public SettingsPage
{
    Q_OBJECT
public:
    static constexpr int Slots = 5;

    explicit MenuItemsPage(AppContext &context);

    // "Вставить действие..." of slot 1..5.
    void insertAction(int slot);
    void setItemsShown(bool on);

private:
    void enableEditors(bool on);

    std::array<QLineEdit *, Slots> m_captions{};
    std::array<QPushButton *, Slots> m_insert{};
    QListWidget *m_actions;
    QCheckBox *m_use;
};
