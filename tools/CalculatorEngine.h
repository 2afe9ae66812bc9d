#pragma once

#include <QString>

#include <array>
#include <optional>

// The calculator's state and its keys: a strict left-to-right chain without
// operator precedence, decimals with a comma. "=" leaves the operation
// pending, so a number typed after it continues the chain.
class CalculatorEngine
{
public:
    enum class Operation { None, Add, Subtract, Multiply, Divide };
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Sign,  // "+/-"
        Comma, // ","
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Clear,      // "C"
        ClearEntry, // "CE"
    };

    // The error message of a key that stopped, or empty. A stopped key
    // changes nothing but what its rules say (see the .cpp).
    QString press(Key key);

    // The display is an ordinary text field: the user may type into it.
    const QString &display() const { return m_display; }
    void setDisplay(const QString &text) { m_display = text; }
    double operand() const { return m_operand; }
    double accumulator() const { return m_accumulator; }
    Operation pending() const { return m_pending; }

    // The shortest general decimal of at most 15 significant digits, comma
    // separator, exponent notation ("1E20", "1,5E-7") where plain notation
    // would need more digits.
    static QString format(double value);
    // A decimal with a comma, as the calculator's display holds it; nothing
    // when the text is not a number.
    static std::optional<double> parse(const QString &text);

private:
    QString digit(int value);
    QString operation(Operation op);
    QString equals();
    // Step 1 of an operator key and of "=".
    QString applyPending();
    bool &firstUse(Operation op) { return m_firstUse[int(op) - 1]; }

    QString m_display = QStringLiteral("0");
    double m_operand = 0;
    double m_accumulator = 0;
    Operation m_pending = Operation::None;
    bool m_entered = false;
    bool m_newEntry = false;
    std::array<bool, 4> m_firstUse{true, true, true, true};
};
