/*
 * Drives CalculatorEngine through key sequences and checks its display text, its accumulator and
 * the error strings that press returns. The helper pressAll turns a script of space-separated
 * tokens into Key presses. A parameterised table covers the ordinary chains. Separate tests pin
 * down the error states, displays typed in through setDisplay, and the static parse and format
 * pair, which reads and writes numbers with a decimal comma and at most fifteen significant
 * digits. Every test builds its own engine, so no state carries over from one case to the next.
 */
#include "tools/CalculatorEngine.h"

#include <QHash>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Key = CalculatorEngine::Key;

// Presses the keys of a sequence such as "2 + 3 * 4 =" ("CE", "C", "+/-"
// and "," are keys too); returns the error messages shown, in order.
QStringList pressAll(CalculatorEngine &engine, const QString &keys)
{
    // Named keys are looked up before digits, so "," and "+/-" never reach the digit loop. Tokens
    // are split on single spaces, so "C" and "CE" stay distinct.
    static const QHash<QString, Key> named = {
        {QStringLiteral("+"), Key::Add},         {QStringLiteral("-"), Key::Subtract},
        {QStringLiteral("*"), Key::Multiply},    {QStringLiteral("/"), Key::Divide},
        {QStringLiteral("="), Key::Equals},      {QStringLiteral("C"), Key::Clear},
        {QStringLiteral("CE"), Key::ClearEntry}, {QStringLiteral("+/-"), Key::Sign},
        {QStringLiteral(","), Key::Comma},
    };
    QStringList errors;
    for (const QString &token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (named.contains(token)) {
            // Only named keys report errors here. The result of a digit press is dropped, so a
            // test that needs it must call press itself.
            if (QString e = engine.press(named.value(token)); !e.isEmpty())
                errors << e;
            continue;
        }
        // Each character becomes its own digit key, so "12" presses 1 and then 2. This relies on
        // Digit0 to Digit9 being consecutive enum values.
        for (QChar digit : token)
            engine.press(Key(int(Key::Digit0) + digit.digitValue()));
    }
    return errors;
}

// One table row: the script, the expected display text, the expected accumulator, and the single
// expected error or an empty string.
struct Sequence
{
    const char *name;
    const char *keys;
    const char16_t *display;
    double accumulator;
    const char16_t *error; // empty when none
};

// clang-format off
const Sequence kSequences[] = {
    {"LeftToRightChain",              "2 + 3 * 4 =",             u"20",   20, u""},
    {"EqualsKeepsTheOperationPending", "5 + 2 =",                u"7",    7,  u""},
    {"ANumberAfterEqualsContinues",   "5 + 2 = 9 -",             u"16",   16, u""},
    {"TheChainGoesOn",                "5 + 2 = 9 - 1 =",         u"15",   15, u""},
    {"EqualsAgainChangesNothing",     "7 + = =",                 u"7",    7,  u""},
    {"LeadingZeroIsReplaced",         "0 0 7",                   u"7",    0,  u""},
    {"CommaTwiceGivesOneComma",       "1 , , 5",                 u"1,5",  0,  u""},
    {"SignOnZero",                    "+/-",                     u"-0",   0,  u""},
    {"SignTwiceRemovesIt",            "+/- +/-",                 u"0",    0,  u""},
    {"ClearReloadsTheAccumulator",    "9 + 1 = C 5 - 2 =",       u"3",    3,  u""},
    {"ASecondUseDoesNotReload",       "5 - 2 = 8 -",             u"-5",   -5, u""},
    {"DecimalsWithAComma",            "1 , 5 + 2 , 2 5 =",       u"3,75", 3.75, u""},
    {"ADigitAfterOperatorAndCommaReplaces", "1 + 2 * , 5 =", u"15", 15, u""},
    {"ClearEntryKeepsTheChain",       "4 * 9 CE 3 =",            u"12",   12, u""},
    {"DivisionByZeroKeepsDisplayAndAccumulator", "1 / 0 =",      u"0",    1,  u"Floating point division by zero"},
    {"ZeroByZeroIsInvalid",           "0 / 0 =",                 u"0",    0,  u"Invalid floating point operation"},
    {"FifteenSignificantDigits",      "2 / 3 =",                 u"0,666666666666667", 2.0 / 3, u""},
    {"AFirstUseReloadsTheShownDigits", "1 / 3 = * 3 =",          u"0,999999999999999", 0.999999999999999, u""},
    {"LargeNumbersTakeAnExponent",    "9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 =", u"9,9999998E15", 9999999800000001.0, u""},
    {"SmallNumbersTakeAnExponent",    "1 / 1 0 0 0 0 0 0 =",     u"1E-6", 1e-6, u""},
    {"SmallButPlain",                 "1 / 1 0 0 0 0 0 =",       u"0,00001", 1e-5, u""},
};
// clang-format on

class CalculatorSequences : public ::testing::TestWithParam<Sequence>
{
};

// Worked cases from the table: "2 + 3 * 4 =" gives 20 because operations apply left to right (5,
// then 20). After "5 + 2 =" the Add stays pending, so "9 -" adds 9 to 7 for 16. "1 / 3 = * 3 ="
// gives 0,999999999999999 because the shown fifteen-digit 0,333333333333333 is read back before it
// is multiplied.
TEST_P(CalculatorSequences, ShowTheDesignedResult)
{
    const Sequence &s = GetParam();
    CalculatorEngine engine;
    const QStringList errors = pressAll(engine, QLatin1String(s.keys));
    EXPECT_EQ(engine.display(), QString::fromUtf16(s.display));
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so values such as 2.0 / 3 need not
    // match bit for bit.
    EXPECT_DOUBLE_EQ(engine.accumulator(), s.accumulator);
    const QString error = QString::fromUtf16(s.error);
    // At most one error is expected per sequence, and pressAll never collects errors from digit
    // keys.
    EXPECT_EQ(errors, error.isEmpty() ? QStringList() : QStringList{error});
}

// The row name becomes the test name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, CalculatorSequences, ::testing::ValuesIn(kSequences),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CalculatorErrors, DivisionByZeroStopsWithTheOperandReadAndEverythingElseKept)
{
    CalculatorEngine engine;
    // No error yet: the division by zero is only attempted when the next operator key is pressed.
    pressAll(engine, QStringLiteral("8 / 0"));
    EXPECT_EQ(engine.press(Key::Add), QStringLiteral("Floating point division by zero"));
    // After the failed Add, the zero read as operand, the 8 in the accumulator and the pending
    // Divide all stay, so the chain can be resumed.
    EXPECT_EQ(engine.operand(), 0);
    EXPECT_EQ(engine.accumulator(), 8);
    EXPECT_EQ(engine.display(), QStringLiteral("0"));
    EXPECT_EQ(engine.pending(), CalculatorEngine::Operation::Divide);
    // The digit still counts as entered: a new divisor finishes the division.
    pressAll(engine, QStringLiteral("CE 4 ="));
    // 8 / 4 = 2 confirms that the accumulator and the pending Divide were kept.
    EXPECT_EQ(engine.display(), QStringLiteral("2"));
}

TEST(CalculatorErrors, ATypedDisplayThatIsNoNumberStopsTheKeyAndChangesNothing)
{
    CalculatorEngine engine;
    pressAll(engine, QStringLiteral("6 +"));
    engine.setDisplay(QStringLiteral("1,2,3"));
    pressAll(engine, QStringLiteral(""));
    // The display was typed, not entered with digit keys: "=" leaves it.
    EXPECT_TRUE(engine.press(Key::Equals).isEmpty());
    engine.press(Key::Digit1);
    engine.setDisplay(QStringLiteral("abc"));
    // Once a digit key has been pressed, "=" parses the display. The typed "abc" fails, and the
    // accumulator 6 and the display are left as they were.
    EXPECT_EQ(engine.press(Key::Equals), QStringLiteral("'abc' is not a valid floating point value"));
    EXPECT_EQ(engine.accumulator(), 6);
    EXPECT_EQ(engine.display(), QStringLiteral("abc"));

    CalculatorEngine fresh;
    fresh.setDisplay(QStringLiteral("12x"));
    // A failing operator on a fresh engine leaves no operation pending.
    EXPECT_EQ(fresh.press(Key::Multiply), QStringLiteral("'12x' is not a valid floating point value"));
    EXPECT_EQ(fresh.pending(), CalculatorEngine::Operation::None);
    // The first use was not spent by the failed key.
    fresh.setDisplay(QStringLiteral("3"));
    pressAll(fresh, QStringLiteral("* 5 ="));
    // 3 * 5 = 15 shows that the typed "3" was read as the first operand.
    EXPECT_EQ(fresh.display(), QStringLiteral("15"));
}

TEST(CalculatorErrors, AResultBeyondTheLargestNumberStopsTheKey)
{
    CalculatorEngine engine;
    engine.setDisplay(QStringLiteral("1E308"));
    // 1E308 times 10 exceeds the largest double, so only "=" reports an error. The display keeps
    // the operand 10 and the accumulator stays at 1e308.
    EXPECT_EQ(pressAll(engine, QStringLiteral("* 1 0 =")), QStringList{QStringLiteral("Floating point overflow")});
    EXPECT_EQ(engine.display(), QStringLiteral("10"));
    EXPECT_EQ(engine.accumulator(), 1e308);
}

TEST(CalculatorNumbers, ParseAndFormatUseACommaAndFifteenDigits)
{
    // parse returns an empty optional for anything that is not wholly a number: a dot in place of
    // the comma, a lone sign or comma, trailing text, hex, or a value out of double range such as
    // 1E999. Surrounding spaces are accepted, and so are "5," and ",5".
    const std::pair<const char *, std::optional<double>> parsed[] = {
        {"0", 0.0},      {"-0", -0.0},      {"1,5", 1.5},  {" 2,25 ", 2.25}, {"5,", 5.0},  {",5", 0.5},
        {"1E3", 1000.0}, {"1,5e-2", 0.015}, {"+7", 7.0},   {"1.5", {}},      {",", {}},    {"-", {}},
        {"", {}},        {"1E", {}},        {"1,2,3", {}}, {"abc", {}},      {"0x10", {}}, {"1E999", {}},
    };
    for (const auto &[text, value] : parsed)
        EXPECT_EQ(CalculatorEngine::parse(QLatin1String(text)), value) << text;

    // Fifteen significant digits decide the form. 123456789012345 (15 digits) stays plain, while
    // 1234567890123456 becomes 1,23456789012346E15, and 0.1 + 0.2 rounds to 0,3. Small values stay
    // plain down to 0,000123, but -1.5e-7 takes an exponent.
    const std::pair<double, const char *> formatted[] = {
        {0, "0"},
        {-2.5, "-2,5"},
        {0.1 + 0.2, "0,3"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},
        {1e20, "1E20"},
        {-1.5e-7, "-1,5E-7"},
        {0.000123, "0,000123"},
    };
    for (const auto &[value, text] : formatted)
        EXPECT_EQ(CalculatorEngine::format(value), QLatin1String(text)) << value;
}

} // namespace
