#pragma once

#include "base/FormWindow.h"

class QLabel;
class QTimer;

// `TForm4` "Внимание!": asks before the reset to defaults and runs it on
// "OK". Its header blinks red and black, one second each, while it is shown.
class ResetWindow : public FormWindow
{
    Q_OBJECT
public:
    explicit ResetWindow(AppContext &context);

    QLabel *header() const { return m_header; }
    // "OK": the reset, then the window closes.
    void resetAndClose();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_header = nullptr;
    QTimer *m_red = nullptr;   // `Timer1`
    QTimer *m_black = nullptr; // `Timer2`
};
