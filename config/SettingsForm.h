#pragma once

#include "app/FormWindow.h"

#include <QString>

// `TForm3`, "Настройка - Lettrix": the settings window and the program's
// live option store. Other windows ask it through these queries instead of
// re-reading Settings.ini; the names follow the keys that back them.
class TForm3 : public FormWindow
{
    Q_OBJECT
public:
    enum class DropMode { New, Start, Finish };

    explicit TForm3(AppContext &context);

    bool effects() const { return m_effects; }                    // Effects
    bool saveShow() const { return m_saveShow; }                  // SaveShow: no balloon after an autosave
    bool sleepMode() const { return m_sleep; }                    // Sleep
    int sleepAlphaBlendValue() const { return m_sleepAlpha; }     // SleepAlphaBlendValue
    int sleepTime() const { return m_sleepTime; }                 // SleepTime, ms
    bool trayClose() const { return m_trayClose; }                // [Tray] TrayClose
    void setTrayClose(bool on) { m_trayClose = on; }              // the tray menu's "Выход" turns it off
    bool trayMinimize() const { return m_trayMinimize; }          // [Tray] Tray
    bool trayLeftClick() const { return m_trayLeft; }             // [Tray] Left
    int trayPlace() const { return m_trayPlace; }                 // 1..3: [Tray] Visible1..Visible3
    bool loadDirectly() const { return m_openInR; }               // OpenInR ("Напрямую")
    DropMode dropMode() const { return m_dropMode; }              // "Drag and Drop ..."
    int enterStart() const { return m_enterStart; }               // EnterStart
    int enterFinish() const { return m_enterFinish; }             // EnterFinish
    QString quickSaveDir() const { return m_quickSaveDir; }       // QuickSaveDir, ends with "/"
    QString buferSaveDir() const { return m_buferSaveDir; }       // BuferSaveDir, ends with "/"
    QString transSaveDir() const { return m_transSaveDir; }       // TransSaveDir, ends with "/"
    bool clearClipboardAtExit() const { return m_bufer; }         // Bufer
    bool autoCopySelection() const { return m_bufer2; }           // Bufer2
    bool probel() const { return m_probel; }                      // Probel
    // MaxLength: the field's text, "0" when it was left empty.
    QString maxLengthText() const { return m_maxLength; }
    void setMaxLengthText(const QString &text) { m_maxLength = text; }
    bool soundClick() const { return m_soundClick; }              // SoundClick
    QString soundClickFile() const { return m_soundClickFile; }   // SoundClickFile
    bool soundExit() const { return m_soundExit; }                // SoundExit
    QString soundExitFile() const { return m_soundExitFile; }     // SoundExitFile
    int transparency() const { return m_alphaBlend; }             // the slider, 55..255 (AlphaBlend)
    bool expert() const { return m_expert; }                      // Expert
    bool msWord() const { return m_msWord; }                      // MSWord ("Принцип MS Word'а")
    bool autoSave() const { return m_autoSave; }                  // AutoSave
    QString autoTextName(int slot) const;                         // AutoText1..6, slot 1..6
    QString autoTextContent(int slot) const;                      // Files/Text1..6.lxd
    // A statistics counter of [Form] grew somewhere: show the stored value.
    void counterChanged(const QString &key) {}
    // The information page's "Пользователь: " line (HintE).
    void setUserLineVisible(bool visible) { m_hintE = visible; }
    bool userLineVisible() const { return m_hintE; }

private:
    bool m_effects = false;
    bool m_saveShow = false;
    bool m_sleep = false;
    int m_sleepAlpha = 150;
    int m_sleepTime = 12000;
    bool m_trayClose = false;
    bool m_trayMinimize = true;
    bool m_trayLeft = false;
    int m_trayPlace = 1;
    bool m_openInR = true;
    DropMode m_dropMode = DropMode::New;
    int m_enterStart = 2;
    int m_enterFinish = 2;
    QString m_quickSaveDir;
    QString m_buferSaveDir;
    QString m_transSaveDir;
    bool m_bufer = false;
    bool m_bufer2 = false;
    bool m_probel = true;
    QString m_maxLength = QStringLiteral("0");
    bool m_soundClick = false;
    QString m_soundClickFile;
    bool m_soundExit = false;
    QString m_soundExitFile;
    int m_alphaBlend = 255;
    bool m_expert = false;
    bool m_msWord = false;
    bool m_autoSave = false;
    QString m_autoTextNames[6];
    QString m_autoTexts[6];
    bool m_hintE = false;
};
