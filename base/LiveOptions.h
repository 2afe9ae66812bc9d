#pragma once

#include <QString>

// The program's live options as the settings window holds them: other
// windows ask here instead of re-reading Settings.ini, and each answer is
// the page's control as it is now. Named after the key behind each option.
class LiveOptions
{
public:
    enum class DropMode { New, Start, Finish };
    enum class HintMode { StatusBar, Standard, Combined };

    virtual ~LiveOptions() = default;

    virtual bool effects() const = 0;              // Effects
    virtual bool saveShow() const = 0;             // SaveShow: no balloon after an autosave
    virtual bool sleepMode() const = 0;            // Sleep
    virtual int sleepAlphaBlendValue() const = 0;  // SleepAlphaBlendValue
    virtual int sleepTime() const = 0;             // SleepTime, ms
    virtual bool trayClose() const = 0;            // [Tray] TrayClose
    virtual void setTrayClose(bool on) = 0;        // the tray menu's "Выход" turns it off
    virtual bool trayMinimize() const = 0;         // [Tray] Tray
    virtual bool trayLeftClick() const = 0;        // [Tray] Left
    virtual int trayPlace() const = 0;             // 1..3: [Tray] Visible1..Visible3
    virtual bool loadDirectly() const = 0;         // OpenInR ("Напрямую")
    virtual DropMode dropMode() const = 0;         // "Drag and Drop ..."
    virtual int enterStart() const = 0;            // EnterStart
    virtual int enterFinish() const = 0;           // EnterFinish
    virtual QString quickSaveDir() const = 0;      // QuickSaveDir, ends with "/"
    virtual QString buferSaveDir() const = 0;      // BuferSaveDir, ends with "/"
    virtual QString transSaveDir() const = 0;      // TransSaveDir, ends with "/"
    virtual bool clearClipboardAtExit() const = 0; // Bufer
    virtual bool autoCopySelection() const = 0;    // Bufer2
    virtual bool probel() const = 0;               // Probel
    // MaxLength: the field's text, "0" when it was left empty.
    virtual QString maxLengthText() const = 0;
    virtual void setMaxLengthText(const QString &text) = 0;
    // An emptied field shows "0" at once, not only when it loses focus.
    virtual void fillEmptyMaxLength() = 0;
    virtual bool soundClick() const = 0;              // SoundClick
    virtual QString soundClickFile() const = 0;       // SoundClickFile
    virtual bool soundExit() const = 0;               // SoundExit
    virtual QString soundExitFile() const = 0;        // SoundExitFile
    virtual int transparency() const = 0;             // the slider, 55..255 (AlphaBlend)
    virtual bool expert() const = 0;                  // Expert
    virtual bool msWord() const = 0;                  // MSWord ("Принцип MS Word'а")
    virtual bool autoSave() const = 0;                // AutoSave
    virtual int autoSaveMinutes() const = 0;          // AutoSaveMin
    virtual int autoSaveSeconds() const = 0;          // AutoSaveInt
    virtual int hintTime() const = 0;                 // HintTime, seconds
    virtual HintMode hintMode() const = 0;            // HintOnStatusBar / HintStandart / HintAll
    virtual bool wordWrap() const = 0;                // Perenos
    virtual bool readOnly() const = 0;                // ReadOnly
    virtual bool oneCopy() const = 0;                 // One
    virtual QString autoTextName(int slot) const = 0; // AutoText1..6, slot 1..6
    // Files/Text1..6.lxd, lines joined by "\n".
    virtual QString autoTextContent(int slot) const = 0;

    // A statistics counter of [Form] grew somewhere: show the stored value.
    virtual void counterChanged(const QString &key) = 0;
    // The information page's "Пользователь: " line (HintE).
    virtual void setUserLineVisible(bool visible) = 0;
    // The formats window changed and stored "Пробел до...".
    virtual void probelSetElsewhere(bool on) = 0;

    // Shows the window on the page shown last ("Настройка...").
    virtual void showSettings() = 0;
    // Shows the window on one page (the paragraph command, the custom items).
    virtual void showPage(int node) = 0;

protected:
    LiveOptions() = default;
    LiveOptions(const LiveOptions &) = default;
    LiveOptions &operator=(const LiveOptions &) = default;
};
