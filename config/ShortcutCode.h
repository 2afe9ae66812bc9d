#pragma once

#include <QKeySequence>

// Stored shortcut codes: low byte the virtual-key code of the other desktop,
// plus 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt; 0 is no shortcut. The codes in
// Settings.ini stay in this form; Qt key sequences exist only in memory.
namespace ShortcutCode {

constexpr int Shift = 0x2000;
constexpr int Ctrl = 0x4000;
constexpr int Alt = 0x8000;

// An empty sequence for 0 or a key Qt has no name for.
QKeySequence toKeySequence(int code);
// 0 when the key has no virtual-key code.
int fromKeyCombination(QKeyCombination combination);

} // namespace ShortcutCode
