/*
 * Converts between stored shortcut codes and Qt key sequences in both directions. Letters and
 * digits share their values in both schemes, F1..F24 map as one contiguous run, and every other
 * key goes through the kKeys table, searched in order. Only the reading direction from Qt accepts
 * Russian letters, which it maps to the Latin-layout key that carries them. A code or key with no
 * counterpart becomes an empty sequence or 0.
 */
#include "config/ShortcutCode.h"

#include <array>

namespace {

struct KeyPair
{
    int vk;
    Qt::Key key;
};

// Keys whose virtual-key code is not simply their Latin letter or digit.
// The keypad comes last so that its "-", "." and "/" read back as the main keys.
constexpr std::array<KeyPair, 44> kKeys = {{
    {0x08, Qt::Key_Backspace},   {0x09, Qt::Key_Tab},        {0x0D, Qt::Key_Return},
    {0x13, Qt::Key_Pause},       {0x14, Qt::Key_CapsLock},   {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},       {0x21, Qt::Key_PageUp},     {0x22, Qt::Key_PageDown},
    {0x23, Qt::Key_End},         {0x24, Qt::Key_Home},       {0x25, Qt::Key_Left},
    {0x26, Qt::Key_Up},          {0x27, Qt::Key_Right},      {0x28, Qt::Key_Down},
    {0x2C, Qt::Key_Print},       {0x2D, Qt::Key_Insert},     {0x2E, Qt::Key_Delete},
    {0x90, Qt::Key_NumLock},     {0x91, Qt::Key_ScrollLock}, {0xBA, Qt::Key_Semicolon},
    {0xBB, Qt::Key_Equal},       {0xBC, Qt::Key_Comma},      {0xBD, Qt::Key_Minus},
    {0xBE, Qt::Key_Period},      {0xBF, Qt::Key_Slash},      {0xC0, Qt::Key_QuoteLeft},
    {0xDB, Qt::Key_BracketLeft}, {0xDC, Qt::Key_Backslash},  {0xDD, Qt::Key_BracketRight},
    {0xDE, Qt::Key_Apostrophe},  {0x0C, Qt::Key_Clear},      {0x5D, Qt::Key_Menu},
    {0x6A, Qt::Key_Asterisk},    {0x6B, Qt::Key_Plus},       {0x6D, Qt::Key_Minus},
    {0x6E, Qt::Key_Period},      {0x6F, Qt::Key_Slash},      {0x60, Qt::Key_0},
    {0x61, Qt::Key_1},           {0x62, Qt::Key_2},          {0x63, Qt::Key_3},
    {0x64, Qt::Key_4},           {0x65, Qt::Key_5},
}};

// The Russian layout's letters stand on the keys of the Latin layout; a
// shortcut is the key, whichever layout is on. In the order А..Я.
constexpr char16_t kRussianLetters[] = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// Entry k is the virtual-key code of kRussianLetters[k]; for example А (index 0) gives 'F'. The
// non-letter entries are punctuation codes that kKeys also holds.
constexpr int kLatinKeys[] = {'F', 0xBC, 'D', 'U', 'L', 'T',  0xBA, 'P', 'B', 'Q', 'R',  'K', 'V', 'Y',  'J',  'G',
                              'H', 'C',  'N', 'E', 'A', 0xDB, 'W',  'X', 'I', 'O', 0xDD, 'S', 'M', 0xDE, 0xBE, 'Z'};
// The minus one drops the literal's terminating null, so the check holds exactly when both arrays
// list the 32 letters.
static_assert(std::size(kLatinKeys) == std::size(kRussianLetters) - 1);

// Compares only against the uppercase letters in the string, with Ё handled separately because it
// lies outside А..Я. A return of 0 means "not a Russian letter", which makes the caller's
// if-initialiser fall through to the kKeys search.
int russianLetterKey(int key)
{
    if (key == 0x0401) // Ё
        return 0xC0;
    for (int k = 0; k < 32; ++k) {
        if (key == int(kRussianLetters[k]))
            return kLatinKeys[k];
    }
    return 0;
}

} // namespace

namespace ShortcutCode {

// Bits outside the low byte and the three modifier flags are ignored. For example, 0x4041 gives vk
// 0x41 ('A') plus Ctrl, so the result is Ctrl+A.
QKeySequence toKeySequence(int code)
{
    const int vk = code & 0xFF;
    // A code made only of modifier bits, such as 0x2000, also ends up here as no shortcut.
    if (vk == 0)
        return {};
    Qt::Key key = Qt::Key_unknown;
    // Qt::Key_A..Z and Key_0..9 have the same numeric values as the ASCII characters, so the code
    // passes through unchanged.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = Qt::Key(vk);
    else if (vk >= 0x70 && vk <= 0x87)
        key = Qt::Key(Qt::Key_F1 + (vk - 0x70));
    else {
        // Keypad codes reach the same Qt keys as the main keys (0x6D also gives Key_Minus), so a
        // keypad shortcut reads back as the main key.
        for (const KeyPair &p : kKeys) {
            if (p.vk == vk) {
                key = p.key;
                break;
            }
        }
    }
    if (key == Qt::Key_unknown)
        return {};
    Qt::KeyboardModifiers mods;
    if (code & Shift)
        mods |= Qt::ShiftModifier;
    if (code & Ctrl)
        mods |= Qt::ControlModifier;
    if (code & Alt)
        mods |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mods, key));
}

// Tries letters and digits, then F-keys, then Russian letters, then kKeys. For example,
// Ctrl+Shift+Ф finds Ф at index 20, which gives 'A' (0x41); adding 0x2000 and 0x4000 stores
// 0x6041.
int fromKeyCombination(QKeyCombination combination)
{
    const int key = int(combination.key());
    int vk = 0;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        vk = key;
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        vk = 0x70 + (key - Qt::Key_F1);
    else if (const int latin = russianLetterKey(key))
        vk = latin;
    else {
        // The first match wins, so Key_Minus gives 0xBD rather than the keypad's 0x6D.
        for (const KeyPair &p : kKeys) {
            if (int(p.key) == key) {
                vk = p.vk;
                break;
            }
        }
    }
    if (vk == 0)
        return 0;
    // Only Shift, Ctrl and Alt are kept; any other modifier in the combination is dropped.
    const Qt::KeyboardModifiers mods = combination.keyboardModifiers();
    if (mods & Qt::ShiftModifier)
        vk |= Shift;
    if (mods & Qt::ControlModifier)
        vk |= Ctrl;
    if (mods & Qt::AltModifier)
        vk |= Alt;
    return vk;
}

} // namespace ShortcutCode
