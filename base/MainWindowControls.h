#pragma once

#include <QString>

class Document;
class QTimer;

// What other windows change on the main window at once, without knowing the
// window itself: the settings pages act through this while the user edits them.
class MainWindowControls
{
public:
    virtual ~MainWindowControls() = default;

    virtual Document &document() = 0;
    // The normal opacity, 55..255.
    virtual void setAlpha(int alpha) = 0;
    // Pop-up hints, and whether the hint bar shows hints.
    virtual void setHintMode(bool popUpHints, bool hintBarHints) = 0;
    virtual bool popUpHints() const = 0;
    // "Обновление..." shown only in expert mode.
    virtual void setExpertMode(bool on) = 0;
    // 1 both tray and task bar, 2 task bar only, 3 tray only.
    virtual void setTrayPlace(int place) = 0;
    virtual void setMsWord(bool on) = 0;
    virtual void setOneCopy(bool on) = 0;
    // `Timer1`..`Timer4`.
    virtual QTimer *timer(int number) const = 0;

protected:
    MainWindowControls() = default;
    MainWindowControls(const MainWindowControls &) = default;
    MainWindowControls &operator=(const MainWindowControls &) = default;
};
