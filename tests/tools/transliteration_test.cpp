/*
 * Runs transliterateText over a table of named cases. Each case shows one rule: multi-letter Latin
 * spellings, apostrophes for the hard and soft signs and for some vowels, capitals followed by
 * small letters, and characters outside the Russian alphabet passed through unchanged. The test
 * reads each case's UTF-16 literals into QString and compares the result exactly.
 */
#include "tools/Transliteration.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    // The name becomes the test's suffix, so it must be unique and made only of letters, digits
    // and underscores, as googletest requires.
    const char *name;
    const char16_t *input;
    const char16_t *expected;
};

// clang-format off
const Case kCases[] = {
    {"ThreeLetterShch",             u"Щука", u"Sshuka"},
    {"CapitalsGiveCapitalThenSmall", u"ЩУКА", u"SshUKA"},
    {"HardSignAndYo",               u"Объём", u"Ob'yom"},
    {"EWithApostrophe",             u"Эхо", u"E'ho"},
    {"YeryWithApostrophe",          u"сыр", u"sy'r"},
    {"UkrainianLetterPasses",       u"Київ", u"Kiїv"},
    {"NumeroSignPasses",            u"№ 5", u"№ 5"},
    {"MixedLatinDigitsPunctuation", u"Abc, 12; Жук!\t(x)", u"Abc, 12; Zhuk!\t(x)"},
    {"NoContextRule",               u"ЖУК Щи", u"ZhUK Sshi"},
    {"SoftSignBothCases",           u"ЬьЪъ", u"''''"},
    {"BelarusianShortU",            u"Ўў Ґґ Єє Іі", u"Ўў Ґґ Єє Іі"},
    {"WholeAlphabetSmall",          u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                                    u"abvgdeyozhzijklmnoprstufhcchshssh'y''e'yuya"},
    {"WholeAlphabetCapital",        u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                                    u"ABVGDEYoZhZIJKLMNOPRSTUFHCChShSsh'Y''E'YuYa"},
    {"OutsideTheCodePage",          u"€ 😀 ä", u"€ 😀 ä"},
    {"Empty",                       u"", u""},
};
// clang-format on

class TransliterationTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(TransliterationTable, GivesTheDesignedLatinSpelling)
{
    const Case &c = GetParam();
    // Both literals are read as UTF-16, so characters outside the BMP such as the emoji case reach
    // the function as surrogate pairs.
    EXPECT_EQ(transliterateText(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// The name generator labels each instance by its case name rather than by its position in the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, TransliterationTable, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
