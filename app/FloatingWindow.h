#pragma once

#include "base/FormWindow.h"

class QTimer;

// `TForm11`: the floating window that stands in for the hidden main window.
// Half a second after the mouse leaves it, it turns to opacity 100; half a
// second after the mouse moves over it, to 255. A double-click brings the
// main window back.
class FloatingWindow : public FormWindow
{
    Q_OBJECT
public:
    static constexpr int RestingAlpha = 100;
    static constexpr int HoverAlpha = 255;

    explicit FloatingWindow(AppContext &context);

    // `N187`: this window in place of the main window.
    void standIn();
    // The main window back, after the fade when the fade effect is on.
    void returnToMainWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QTimer *m_fadeDown;
    QTimer *m_fadeUp;
};
