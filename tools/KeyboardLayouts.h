#pragma once

#include <QString>

// The virtual keyboard's 61 keys (buttons 1..61, left to right, top to
// bottom) and what each shows in the three layouts.
namespace KeyboardLayouts {

enum class Layout { English, Russian, Translit };
enum class LabelSet { Normal, Caps, Shifted };

constexpr int KeyCount = 61;

enum class KeyKind { Character, Backspace, Tab, Caps, Enter, LeftShift, RightShift, Ctrl, Win, Alt, Space, Menu };

// Button number 1..61.
KeyKind kindOf(int button);
// The caption of a key in a layout and label set. A character key under
// Caps Lock shows its shifted label when that is a letter (or starts with
// one), its normal label otherwise.
QString label(int button, Layout layout, LabelSet set);
// English to Russian, Russian to Translit, Translit to English.
Layout next(Layout layout);

} // namespace KeyboardLayouts
