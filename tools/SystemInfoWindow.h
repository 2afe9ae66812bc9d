#pragma once

#include "tools/ToolWindow.h"

#include <QList>

class QLabel;
class QProgressBar;
class QTimer;

// `TForm9`, "О системе...": the memory figures, refreshed every 500 ms while
// shown, the user's login name and the system's version.
class SystemInfoWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit SystemInfoWindow(AppContext &context);

    QTimer *refreshTimer() const { return m_timer; }
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QList<QLabel *> m_values;
    QProgressBar *m_bar = nullptr;
    QLabel *m_user = nullptr;
    QLabel *m_os = nullptr;
    QTimer *m_timer = nullptr;
};
