#pragma once

#include "tools/TipList.h"
#include "tools/ToolWindow.h"

#include <optional>

class QLabel;
class QPushButton;

// `TForm14`, "Подсказка дня...": one tip of Files/Hints.lxd at a time; the
// tip reached is stored at exit, so the next run goes on from it.
class TipWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit TipWindow(AppContext &context);

    void runExitSteps() override;
    // Shows the window on the stored tip; false (with the error shown) when
    // the stored index is not a number.
    bool showTips();
    QLabel *tipText() const { return m_text; }

private:
    // The tips file and the stored index are read when the window is first
    // opened, not while the program starts.
    TipList &tips();
    void showTip();

    std::optional<TipList> m_tips;
    QLabel *m_text = nullptr;
    QPushButton *m_previous = nullptr;
};
