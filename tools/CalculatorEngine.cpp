/*
 * Carries out the calculator's keys on a text display and two numbers. Digit, sign and comma keys
 * edit only the display text. An operator key first applies the pending operation to the
 * accumulator and the typed operand, then records itself as pending; "=" applies the operation
 * without recording a new one. m_entered marks that a digit was typed since the last operator,
 * m_newEntry makes the next digit replace the display, and m_firstUse makes each operation's first
 * press load the accumulator from the display.
 */
#include "tools/CalculatorEngine.h"

#include <QLocale>

#include <cmath>

namespace {

QString notANumber(const QString &text)
{
    return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString CalculatorEngine::press(Key key)
{
    switch (key) {
    // Sign and comma change only the text, not m_entered, so after an operator they alone do not
    // make the next operator compute.
    case Key::Sign:
        if (m_display.startsWith(QLatin1Char('-')))
            m_display.remove(0, 1);
        else
            m_display.prepend(QLatin1Char('-'));
        return {};
    case Key::Comma:
        if (!m_display.contains(QLatin1Char(',')))
            m_display.append(QLatin1Char(','));
        return {};
    case Key::Add:
        return operation(Operation::Add);
    case Key::Subtract:
        return operation(Operation::Subtract);
    case Key::Multiply:
        return operation(Operation::Multiply);
    case Key::Divide:
        return operation(Operation::Divide);
    case Key::Equals:
        return equals();
    case Key::ClearEntry:
        m_display = QStringLiteral("0");
        return {};
    case Key::Clear:
        // The new-entry flag stays as it was.
        m_display = QStringLiteral("0");
        m_operand = 0;
        m_accumulator = 0;
        m_entered = false;
        m_pending = Operation::None;
        m_firstUse.fill(true);
        return {};
    default:
        return digit(int(key) - int(Key::Digit0));
    }
}

QString CalculatorEngine::digit(int value)
{
    const QString text = QString::number(value);
    // Zero keeps a lone "0" from growing: display "12" gives "120", display "0" stays "0", and on
    // a new entry the display becomes "0".
    if (value == 0) {
        if (m_newEntry)
            m_display = QStringLiteral("0");
        if (m_display != QLatin1String("0"))
            m_display += text;
    } else if (m_newEntry || m_display == QLatin1String("0")) {
        m_display = text;
    } else {
        m_display += text;
    }
    m_newEntry = false;
    m_entered = true;
    return {};
}

QString CalculatorEngine::applyPending()
{
    // Nothing typed since the last operator means no step is taken, so pressing + and then * only
    // changes the pending operation.
    if (!m_entered || m_pending == Operation::None)
        return {};
    const std::optional<double> read = parse(m_display);
    if (!read)
        return notANumber(m_display);
    // The operand is stored before the checks below, so a stopped division or overflow leaves a
    // new operand but the old accumulator and display.
    m_operand = *read;
    double result = 0;
    switch (m_pending) {
    case Operation::Add:
        result = m_accumulator + m_operand;
        break;
    case Operation::Subtract:
        result = m_accumulator - m_operand;
        break;
    case Operation::Multiply:
        result = m_accumulator * m_operand;
        break;
    case Operation::Divide:
        if (m_operand == 0) {
            return m_accumulator == 0 ? QStringLiteral("Invalid floating point operation")
                                      : QStringLiteral("Floating point division by zero");
        }
        result = m_accumulator / m_operand;
        break;
    case Operation::None:
        break;
    }
    // A result beyond the largest double would show as "inf" and poison the
    // chain; it stops the key like a division by zero.
    if (std::isinf(result))
        return QStringLiteral("Floating point overflow");
    m_accumulator = result;
    m_display = format(m_accumulator);
    return {};
}

QString CalculatorEngine::operation(Operation op)
{
    // Nothing of the state changes when the display cannot be read.
    if (firstUse(op) && !(m_entered && m_pending != Operation::None) && !parse(m_display))
        return notANumber(m_display);
    if (QString error = applyPending(); !error.isEmpty())
        return error;
    // The first press of each operation reloads the accumulator from the display text, so a
    // computed result is re-read at its 15 shown digits; value_or keeps the old accumulator if
    // that text does not parse. Example: 5, +, 3, * computes 8, and the first * then loads 8.
    if (firstUse(op)) {
        m_accumulator = parse(m_display).value_or(m_accumulator);
        firstUse(op) = false;
    }
    // The next digit starts a new number, and until one is typed a further operator only replaces
    // the pending one.
    m_entered = false;
    m_pending = op;
    m_newEntry = true;
    return {};
}

QString CalculatorEngine::equals()
{
    if (QString error = applyPending(); !error.isEmpty())
        return error;
    // An error returns before these flags change, so the typed number still counts as entered.
    m_newEntry = true;
    m_entered = false;
    return {};
}

QString CalculatorEngine::format(double value)
{
    if (value == 0 || std::isnan(value) || std::isinf(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value);
    // 15 significant digits: d.dddddddddddddde±x
    const QString e = QString::number(value, 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    const int exponent = e.mid(ePos + 1).toInt();
    const bool negative = e.startsWith(QLatin1Char('-'));
    // digits holds the significand without sign or point, with trailing zeros dropped and at least
    // one digit kept. Example: 1234.5 gives "1.23450000000000e+03", exponent 3, digits "12345".
    QString digits = e.left(ePos).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString text;
    // From exponent 15 upward or below -5, the exponent form is used: 1e20 gives "1E20" and 1.5e-7
    // gives "1,5E-7", while 1e-5 still shows "0,00001".
    if (exponent >= 15 || exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += QLatin1Char(',') + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // Example: 0.00123 has exponent -3, which gives "0," plus two zeros plus "123".
        text = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        const int whole = exponent + 1;
        // Integers are padded with zeros, so 100 gives "1" plus "00"; otherwise the comma goes
        // after exponent+1 digits, so 1234.5 gives "1234,5".
        if (digits.size() <= whole) {
            text = digits + QString(whole - digits.size(), QLatin1Char('0'));
        } else {
            text = digits.left(whole) + QLatin1Char(',') + digits.mid(whole);
        }
    }
    return negative ? QLatin1Char('-') + text : text;
}

std::optional<double> CalculatorEngine::parse(const QString &text)
{
    // Blanks around the number, a sign, digits with at most one comma (at
    // least one digit), and an exponent "E" or "e" with an optional sign.
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    int mantissaDigits = 0;
    while (i < n && isDigit(t[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < n && t[i] == QLatin1Char(',')) {
        ++i;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // Empty or blank text, or a lone sign, fails here because no digit was counted.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int exponentDigits = 0;
        while (i < n && isDigit(t[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // The checked text is rewritten with a point so that the C locale reads it regardless of the
    // system locale.
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(c, &ok);
    // A value too large for a double, as in "1E400", is refused whether the conversion fails or
    // yields infinity.
    if (!ok || std::isinf(value))
        return std::nullopt;
    return value;
}
