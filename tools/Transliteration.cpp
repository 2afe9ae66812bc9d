/*
 * Turns each UTF-16 unit of a text into Latin letters through a table built at compile time that
 * covers U+0400..U+045F. Units outside that range, and table slots left empty, are copied
 * unchanged.
 */
#include "tools/Transliteration.h"

#include <array>

namespace {

// U+0400..U+045F; nullptr where the character passes through.
constexpr char16_t kFirst = 0x0400;
constexpr char16_t kLast = 0x045F;

struct Spelling
{
    const char *latin = nullptr;
    // Length of the text in latin, counted at compile time so the copy loop never has to measure
    // it.
    int length = 0;
};

using Table = std::array<Spelling, kLast - kFirst + 1>;

constexpr int lengthOf(const char *text)
{
    int n = 0;
    while (text[n])
        ++n;
    return n;
}

constexpr Table makeTable()
{
    // А..Я and а..я share one row each: the capital starts with a capital.
    const char *const small[32] = {"a", "b",  "v",  "g",   "d", "e",  "zh", "z",  "i",  "j", "k",
                                   "l", "m",  "n",  "o",   "p", "r",  "s",  "t",  "u",  "f", "h",
                                   "c", "ch", "sh", "ssh", "'", "y'", "'",  "e'", "yu", "ya"};
    const char *const capital[32] = {"A", "B",  "V",  "G",   "D", "E",  "Zh", "Z",  "I",  "J", "K",
                                     "L", "M",  "N",  "O",   "P", "R",  "S",  "T",  "U",  "F", "H",
                                     "C", "Ch", "Sh", "Ssh", "'", "Y'", "'",  "E'", "Yu", "Ya"};
    // Value-initialised, so every slot not filled below keeps a null spelling and passes its
    // character through.
    Table table{};
    for (int k = 0; k < 32; ++k) {
        // Worked example: Щ is U+0429, so k is 0x19 = 25, and slot 0x29 gets capital[25], which is
        // "Ssh" with length 3.
        table[0x0410 - kFirst + k] = {capital[k], lengthOf(capital[k])};
        table[0x0430 - kFirst + k] = {small[k], lengthOf(small[k])};
    }
    table[0x0401 - kFirst] = {"Yo", 2}; // Ё
    table[0x0451 - kFirst] = {"yo", 2}; // ё
    return table;
}

constexpr Table kTable = makeTable();

// The longest spelling ("Ssh") bounds the size of the result.
constexpr int kLongest = 3;

} // namespace

QString transliterateText(QStringView text)
{
    QString result;
    // Room for the worst case of three output characters per input character: 4 input characters
    // reserve 12.
    result.resize(text.size() * kLongest);
    QChar *out = result.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= kFirst && u <= kLast) {
            const Spelling &s = kTable[u - kFirst];
            if (s.latin) {
                for (int k = 0; k < s.length; ++k)
                    *out++ = QLatin1Char(s.latin[k]);
                continue;
            }
        }
        *out++ = c;
    }
    // Cuts the text to what was written: "Жук" writes 2+1+1 = 4 of the 9 characters reserved.
    result.truncate(out - result.constData());
    result.squeeze();
    return result;
}
