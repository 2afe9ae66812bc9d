/*
 * Checks KeyboardState, which turns numbered on-screen button presses into effects: typed text,
 * Backspace, a new line or a menu request. A parameterised table checks what each layout types
 * under Caps Lock, one-time Shift and the lock on right Shift. The chord tests cover switching
 * layouts with Alt and Shift, and the label tests check button captions. As the chord tests show,
 * a fresh KeyboardState starts in the Russian layout.
 */
#include "tools/KeyboardState.h"

#include <gtest/gtest.h>

namespace {

using Layout = KeyboardLayouts::Layout;
using LabelSet = KeyboardLayouts::LabelSet;

// Buttons by what they are.
constexpr int kBackquote = 1, kDigit1 = 2, kDigit2 = 3, kQ = 16, kO = 24, kLeftBracket = 26, kS = 31, kApostrophe = 40,
              kM = 49, kSlash = 52;
// Special keys share one numbering with the character keys, from 1 to KeyboardLayouts::KeyCount.
constexpr int kBackspace = 14, kTab = 15, kCaps = 29, kEnter = 41, kLeftShift = 42, kRightShift = 53, kCtrl = 54,
              kWin = 55, kAlt = 56, kSpace = 57, kRightAlt = 58, kMenu = 60;

// Presses the buttons and returns everything typed, Backspace and Enter
// spelled as "<BS>" and "<CR>".
QString press(KeyboardState &state, std::initializer_list<int> buttons)
{
    QString typed;
    for (int button : buttons) {
        const KeyboardState::Effect e = state.press(button);
        using Kind = KeyboardState::Effect::Kind;
        // Only Type, Backspace and NewLine are recorded; other kinds, such as the menu effects,
        // add nothing to the result.
        if (e.kind == Kind::Type)
            typed += e.text;
        else if (e.kind == Kind::Backspace)
            typed += QStringLiteral("<BS>");
        else if (e.kind == Kind::NewLine)
            typed += QStringLiteral("<CR>");
    }
    return typed;
}

struct Typing
{
    const char *name;
    Layout layout;
    std::initializer_list<int> buttons;
    const char16_t *typed;
};

// clang-format off
const Typing kTyping[] = {
    {"RussianSmall",                   Layout::Russian,  {kQ, kDigit1, kLeftBracket},          u"й1х"},
    {"RussianCapsLock",                Layout::Russian,  {kCaps, kQ, kDigit1, kLeftBracket},   u"Й1Х"},
    {"OneTimeShiftGivesOneCapital",    Layout::Russian,  {kLeftShift, kQ, kQ},                 u"Йй"},
    {"BackspaceKeepsTheShiftedLabels", Layout::Russian,  {kLeftShift, kBackspace, kQ, kQ},     u"<BS>Йй"},
    {"ShiftLockAndCapsGiveCapitalsAndSymbols", Layout::Russian, {kRightShift, kCaps, kQ, kDigit2, kQ}, u"Й\"Й"},
    {"CapsKeepsDigitsAndPunctuation",  Layout::English,  {kCaps, kBackquote, kDigit2, kLeftBracket, kApostrophe, kS}, u"`2['S"},
    {"TranslitLetters",                Layout::Translit, {kQ, kO, kS},                         u"yjthih"},
    {"TranslitCapsLock",               Layout::Translit, {kCaps, kQ, kO, kS},                  u"YjThIh"},
    {"TranslitApostropheInEveryState", Layout::Translit, {kM, kCaps, kM, kLeftShift, kM},      u"'''"},
    {"RussianSlashKey",                Layout::Russian,  {kSlash, kLeftShift, kSlash},         u".,"},
    {"SpaceTabEnterAndCtrl",           Layout::Russian,  {kSpace, kTab, kCtrl, kEnter},        u" \t<CR>"},
};
// clang-format on

class KeyboardTyping : public ::testing::TestWithParam<Typing>
{
};

// Worked cases: one-time Shift capitalises only the next letter (Йй), and Backspace does not use
// it up. Here each Translit key types two characters, so Q, O and S give six, and Caps Lock
// capitalises only the first of each pair (YjThIh). Under Caps in English only letters change, so
// ` 2 [ and ' stay as they are.
TEST_P(KeyboardTyping, TypesTheLabelOnDisplay)
{
    const Typing &t = GetParam();
    KeyboardState state;
    state.selectLayout(t.layout);
    EXPECT_EQ(press(state, t.buttons), QString::fromUtf16(t.typed));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyboardTyping, ::testing::ValuesIn(kTyping),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KeyboardChord, AltAndShiftCycleTheLayoutsInEitherOrder)
{
    KeyboardState state;
    state.selectLayout(Layout::English);
    // Alt then Shift and Shift then Alt both count. The cycle runs English, Russian, Translit and
    // back to English; each switch resets the shown set and clears both pending halves.
    press(state, {kAlt, kLeftShift});
    EXPECT_EQ(state.layout(), Layout::Russian);
    EXPECT_EQ(state.shownSet(), LabelSet::Normal); // the new layout is applied
    press(state, {kLeftShift, kRightAlt});
    EXPECT_EQ(state.layout(), Layout::Translit);
    press(state, {kAlt, kLeftShift});
    EXPECT_EQ(state.layout(), Layout::English);
    EXPECT_FALSE(state.shiftPending());
    EXPECT_FALSE(state.altPending());
}

TEST(KeyboardChord, ACharacterKeyInBetweenBreaksTheChord)
{
    KeyboardState state;
    // Q between Shift and Alt clears the pending Shift, so only the Alt is left pending and the
    // layout stays Russian.
    press(state, {kLeftShift, kQ, kAlt});
    EXPECT_EQ(state.layout(), Layout::Russian);
    EXPECT_TRUE(state.altPending());
    // Shift pressed twice cancels its own half of the chord.
    KeyboardState twice;
    press(twice, {kLeftShift, kLeftShift, kAlt});
    EXPECT_EQ(twice.layout(), Layout::Russian);
}

TEST(KeyboardChord, RightShiftLocksAndTakesPartInTheChord)
{
    KeyboardState state;
    press(state, {kRightShift});
    EXPECT_TRUE(state.shiftLock());
    // The lock is not one-time: both letters come out as capitals.
    EXPECT_EQ(press(state, {kQ, kQ}), QStringLiteral("ЙЙ"));
    press(state, {kAlt});
    EXPECT_EQ(state.layout(), Layout::Russian) << "the letters cleared the lock's pending press";
    // Pressing right Shift again releases the lock and, with the Alt pending, completes the chord
    // to Translit.
    press(state, {kRightShift});
    EXPECT_FALSE(state.shiftLock());
    EXPECT_EQ(state.layout(), Layout::Translit);
    EXPECT_EQ(state.shownSet(), LabelSet::Normal);
}

TEST(KeyboardLabels, SpecialKeysAndTheSpaceBar)
{
    KeyboardState state;
    const std::pair<int, const char *> keys[] = {
        {kBackspace, "Backspace"}, {kTab, "Tab"}, {kCaps, "Caps"}, {kEnter, "Enter"}, {kLeftShift, "Shift"},
        {kCtrl, "Ctrl"},           {kWin, "Win"}, {kAlt, "Alt"},   {kMenu, "Menu"}};
    for (const auto &[button, caption] : keys)
        EXPECT_EQ(state.label(button), QLatin1String(caption)) << button;
    // The space bar's caption follows the layout, while each of the other special keys keeps one
    // caption.
    EXPECT_EQ(state.label(kSpace), QStringLiteral("Пробел"));
    state.selectLayout(Layout::Translit);
    EXPECT_EQ(state.label(kSpace), QStringLiteral("Probel"));
    state.selectLayout(Layout::English);
    EXPECT_EQ(state.label(kSpace), QStringLiteral("Space"));
    EXPECT_EQ(press(state, {kSpace}), QStringLiteral(" "));
    // Win and Menu type nothing; each returns an effect of its own kind.
    EXPECT_EQ(state.press(kWin).kind, KeyboardState::Effect::Kind::WinMenu);
    EXPECT_EQ(state.press(kMenu).kind, KeyboardState::Effect::Kind::WindowMenu);
}

TEST(KeyboardLabels, EveryCharacterKeyHasALabelInEverySet)
{
    // Every button, character key or special key, must have a caption in each of the nine
    // combinations of layout and label set.
    for (int button = 1; button <= KeyboardLayouts::KeyCount; ++button) {
        for (Layout layout : {Layout::English, Layout::Russian, Layout::Translit}) {
            for (LabelSet set : {LabelSet::Normal, LabelSet::Caps, LabelSet::Shifted})
                EXPECT_FALSE(KeyboardLayouts::label(button, layout, set).isEmpty()) << button;
        }
    }
}

} // namespace
