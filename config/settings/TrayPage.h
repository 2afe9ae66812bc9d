#pragma once

#include "config/settings/SettingsPage.h"

// "Системный трей": what minimising and closing do and where the program shows.
class TrayPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit TrayPage(AppContext &context);

    // Creation: the tray icon takes "Left" and the display choice.
    void applyToTray();

    bool trayMinimize() const;
    bool trayLeftClick() const;
    bool trayClose() const;
    void setTrayClose(bool on);
    int trayPlace() const; // 1..3

private:
    void applyPlace();

    QCheckBox *m_tray;
    QCheckBox *m_left;
    QCheckBox *m_trayClose;
    QRadioButton *m_places[3];
};
