/*
 * Tray service over Qt's system tray icon. The icon and the timer are children of this object. The
 * fallback label is owned separately and held through a guarded pointer, which reads as null once
 * the label is destroyed.
 */
#pragma once

#include "ui/TrayService.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QSystemTrayIcon;
class QTimer;

class QtTrayService final : public QObject, public TrayService
{
    Q_OBJECT
public:
    explicit QtTrayService(QObject *parent = nullptr);
    ~QtTrayService() override;

    bool isAvailable() const override;
    void setVisible(bool visible) override;
    bool isVisible() const override;
    void setToolTip(const QString &text) override;
    void setMenu(QMenu *menu) override;
    void setClickHandler(std::function<void(Click)> handler) override;
    void showBalloon(const QString &title, const QString &text, int msecs) override;
    void hideBalloon() override;

private:
    QSystemTrayIcon *m_icon;
    std::function<void(Click)> m_onClick;
    // Without a tray a balloon is a small window in the screen's corner.
    QPointer<QLabel> m_fallback;
    // Single-shot; its timeout hides the fallback label.
    QTimer *m_fallbackTimer;
};
