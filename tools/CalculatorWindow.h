#pragma once

#include "tools/CalculatorEngine.h"
#include "tools/ToolWindow.h"

#include <array>

class QLineEdit;
class QPushButton;

// `TForm15`, "Калькулятор": the keys of CalculatorEngine on screen and on
// the keyboard. Its state lives for the whole run; nothing is stored.
class CalculatorWindow : public ToolWindow
{
    Q_OBJECT
public:
    explicit CalculatorWindow(AppContext &context);

    CalculatorEngine &engine() { return m_engine; }
    // A key as its button runs it: the error is shown, the fields refreshed.
    void press(CalculatorEngine::Key key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The read-outs and the pending operation's key in red bold.
    void refresh();
    // Digits, operators, comma, "=" and Enter from the keyboard.
    bool pressTyped(QKeyEvent *event, bool digits);

    CalculatorEngine m_engine;
    QLineEdit *m_display = nullptr;
    QLineEdit *m_operandField = nullptr;
    QLineEdit *m_accumulatorField = nullptr;
    std::array<QPushButton *, 4> m_operators{}; // add, subtract, multiply, divide
};
