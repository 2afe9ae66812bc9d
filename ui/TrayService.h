#pragma once

#include <QString>

#include <functional>

class QMenu;

// The tray icon and its balloons. Where the desktop has no tray the icon is
// never shown, and callers must keep the main window reachable.
class TrayService
{
public:
    enum class Click { Left, Double, Middle };

    virtual ~TrayService() = default;
    virtual bool isAvailable() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    virtual void setToolTip(const QString &text) = 0;
    virtual void setMenu(QMenu *menu) = 0;
    virtual void setClickHandler(std::function<void(Click)> handler) = 0;
    // Information icon; "\r" in the text breaks the line.
    virtual void showBalloon(const QString &title, const QString &text, int msecs) = 0;
    virtual void hideBalloon() = 0;
};
