/*
 * Answers what each of the virtual keyboard's buttons is and what it shows. kindOf singles out the
 * special keys by fixed button numbers and treats every other number as a character key. label
 * names special keys directly and looks character keys up in kKeys, picking the column from the
 * layout and the shift state. next cycles the three layouts.
 */
#include "tools/KeyboardLayouts.h"

namespace KeyboardLayouts {

namespace {

// One character key: labels holds a normal and a shifted caption for each layout, at index layout
// * 2 and layout * 2 + 1.
struct CharacterKey
{
    int button;
    const char16_t *labels[6]; // English, shifted, Russian, shifted, Translit, shifted
};

// clang-format off
constexpr CharacterKey kKeys[] = {
    {1,  {u"`", u"~", u"ё", u"Ё", u"yo", u"Yo"}},
    {2,  {u"1", u"!", u"1", u"!", u"1", u"!"}},
    {3,  {u"2", u"@", u"2", u"\"", u"2", u"\""}},
    {4,  {u"3", u"#", u"3", u"№", u"3", u"№"}},
    {5,  {u"4", u"$", u"4", u";", u"4", u";"}},
    {6,  {u"5", u"%", u"5", u"%", u"5", u"%"}},
    {7,  {u"6", u"^", u"6", u":", u"6", u":"}},
    {8,  {u"7", u"&", u"7", u"?", u"7", u"?"}},
    {9,  {u"8", u"*", u"8", u"*", u"8", u"*"}},
    {10, {u"9", u"(", u"9", u"(", u"9", u"("}},
    {11, {u"0", u")", u"0", u")", u"0", u")"}},
    {12, {u"-", u"_", u"-", u"_", u"-", u"_"}},
    {13, {u"=", u"+", u"=", u"+", u"=", u"+"}},
    {16, {u"q", u"Q", u"й", u"Й", u"yj", u"Yj"}},
    {17, {u"w", u"W", u"ц", u"Ц", u"c", u"C"}},
    {18, {u"e", u"E", u"у", u"У", u"u", u"U"}},
    {19, {u"r", u"R", u"к", u"К", u"k", u"K"}},
    {20, {u"t", u"T", u"е", u"Е", u"e", u"E"}},
    {21, {u"y", u"Y", u"н", u"Н", u"n", u"N"}},
    {22, {u"u", u"U", u"г", u"Г", u"g", u"G"}},
    {23, {u"i", u"I", u"ш", u"Ш", u"sh", u"Sh"}},
    {24, {u"o", u"O", u"щ", u"Щ", u"th", u"Th"}},
    {25, {u"p", u"P", u"з", u"З", u"z", u"Z"}},
    {26, {u"[", u"{", u"х", u"Х", u"kh", u"Kh"}},
    {27, {u"]", u"}", u"ъ", u"Ъ", u"'", u"'"}},
    {28, {u"\\", u"|", u"\\", u"/", u"\\", u"/"}},
    {30, {u"a", u"A", u"ф", u"Ф", u"f", u"F"}},
    {31, {u"s", u"S", u"ы", u"Ы", u"ih", u"Ih"}},
    {32, {u"d", u"D", u"в", u"В", u"v", u"V"}},
    {33, {u"f", u"F", u"а", u"А", u"a", u"A"}},
    {34, {u"g", u"G", u"п", u"П", u"p", u"P"}},
    {35, {u"h", u"H", u"р", u"Р", u"r", u"R"}},
    {36, {u"j", u"J", u"о", u"О", u"o", u"O"}},
    {37, {u"k", u"K", u"л", u"Л", u"l", u"L"}},
    {38, {u"l", u"L", u"д", u"Д", u"d", u"D"}},
    {39, {u";", u":", u"ж", u"Ж", u"zh", u"Zh"}},
    {40, {u"'", u"\"", u"э", u"Э", u"eh", u"Eh"}},
    {43, {u"z", u"Z", u"я", u"Я", u"ya", u"Ya"}},
    {44, {u"x", u"X", u"ч", u"Ч", u"ch", u"Ch"}},
    {45, {u"c", u"C", u"с", u"С", u"s", u"S"}},
    {46, {u"v", u"V", u"м", u"М", u"m", u"M"}},
    {47, {u"b", u"B", u"и", u"И", u"i", u"I"}},
    {48, {u"n", u"N", u"т", u"Т", u"t", u"T"}},
    {49, {u"m", u"M", u"ь", u"Ь", u"'", u"'"}},
    {50, {u",", u"<", u"б", u"Б", u"b", u"B"}},
    {51, {u".", u">", u"ю", u"Ю", u"yu", u"Yu"}},
    {52, {u"/", u"?", u".", u",", u".", u","}},
};
// clang-format on

const CharacterKey *characterKey(int button)
{
    // A linear search; every number from 1..61 that kindOf calls a character key has an entry, so
    // nullptr comes back only for numbers outside that range.
    for (const CharacterKey &key : kKeys) {
        if (key.button == button)
            return &key;
    }
    return nullptr;
}

} // namespace

KeyKind kindOf(int button)
{
    // Buttons 54..61 form the bottom row: Ctrl, Win, Alt, Space, Alt, Win, Menu, Ctrl. Any number
    // not listed, including one outside 1..61, is a character key.
    switch (button) {
    case 14:
        return KeyKind::Backspace;
    case 15:
        return KeyKind::Tab;
    case 29:
        return KeyKind::Caps;
    case 41:
        return KeyKind::Enter;
    case 42:
        return KeyKind::LeftShift;
    case 53:
        return KeyKind::RightShift;
    case 54:
    case 61:
        return KeyKind::Ctrl;
    case 55:
    case 59:
        return KeyKind::Win;
    case 56:
    case 58:
        return KeyKind::Alt;
    case 57:
        return KeyKind::Space;
    case 60:
        return KeyKind::Menu;
    default:
        return KeyKind::Character;
    }
}

QString label(int button, Layout layout, LabelSet set)
{
    switch (kindOf(button)) {
    case KeyKind::Character:
        break;
    case KeyKind::Backspace:
        return QStringLiteral("Backspace");
    case KeyKind::Tab:
        return QStringLiteral("Tab");
    case KeyKind::Caps:
        return QStringLiteral("Caps");
    case KeyKind::Enter:
        return QStringLiteral("Enter");
    case KeyKind::LeftShift:
    case KeyKind::RightShift:
        return QStringLiteral("Shift");
    case KeyKind::Ctrl:
        return QStringLiteral("Ctrl");
    case KeyKind::Win:
        return QStringLiteral("Win");
    case KeyKind::Alt:
        return QStringLiteral("Alt");
    case KeyKind::Menu:
        return QStringLiteral("Menu");
    case KeyKind::Space:
        // The space bar's caption follows the layout, unlike the captions of the other special
        // keys.
        return layout == Layout::English   ? QStringLiteral("Space")
               : layout == Layout::Russian ? QStringLiteral("Пробел")
                                           : QStringLiteral("Probel");
    }
    const CharacterKey *key = characterKey(button);
    // A character number without an entry, that is one outside 1..61, gets an empty caption.
    if (!key)
        return QString();
    // Relies on Layout's values 0, 1, 2 being English, Russian, Translit, in the table's column
    // order; Russian shifted is therefore index 3.
    const int column = int(layout) * 2;
    const QString normal = QString::fromUtf16(key->labels[column]);
    const QString shifted = QString::fromUtf16(key->labels[column + 1]);
    switch (set) {
    case LabelSet::Normal:
        return normal;
    case LabelSet::Shifted:
        return shifted;
    case LabelSet::Caps:
        // Caps shifts only keys whose normal caption starts with a letter: English "q" shows "Q"
        // and Translit "yj" shows "Yj", but "1" stays "1" and Russian "." on button 52 stays ".".
        return !normal.isEmpty() && normal.front().isLetter() ? shifted : normal;
    }
    // Reached only for a LabelSet value outside the enum.
    return normal;
}

Layout next(Layout layout)
{
    switch (layout) {
    case Layout::English:
        return Layout::Russian;
    case Layout::Russian:
        return Layout::Translit;
    case Layout::Translit:
        return Layout::English;
    }
    // Reached only for a Layout value outside the enum.
    return Layout::Russian;
}

} // namespace KeyboardLayouts
