#pragma once

#include "app/FormWindow.h"

// `TForm3`, "Настройка - Lettrix": the settings window and the program's
// live option store. Other windows ask it through these queries instead of
// re-reading Settings.ini.
class TForm3 : public FormWindow
{
    Q_OBJECT
public:
    explicit TForm3(AppContext &context);

    bool effects() const { return m_effects; }           // [Form] Effects
    bool trayClose() const { return m_trayClose; }       // [Tray] TrayClose
    void setTrayClose(bool on) { m_trayClose = on; }     // the tray menu's "Выход" turns it off
    QString soundExitFile() const { return m_soundExitFile; }
    bool loadDirectly() const { return m_openInR; }      // "Напрямую"
    bool msWord() const { return m_msWord; }             // "Принцип MS Word'а"
    bool autoSave() const { return m_autoSave; }         // "Использовать автосохранение..."

private:
    bool m_effects = false;
    bool m_trayClose = false;
    QString m_soundExitFile;
    bool m_openInR = true;
    bool m_msWord = false;
    bool m_autoSave = false;
};
