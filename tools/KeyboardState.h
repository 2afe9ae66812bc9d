#pragma once

#include "tools/KeyboardLayouts.h"

#include <QString>

// What the virtual keyboard's keys do to its own state: the layout, Caps
// Lock, the one-time Shift, Shift lock and the Alt+Shift chord that cycles
// the layouts. The labels on display decide what a character key types;
// Backspace does not re-apply them, so a one-time Shift outlives it.
class KeyboardState
{
public:
    using Layout = KeyboardLayouts::Layout;
    using LabelSet = KeyboardLayouts::LabelSet;

    // What pressing a key asks of the document and the window.
    struct Effect
    {
        enum class Kind { None, Type, Backspace, NewLine, WinMenu, WindowMenu };
        Kind kind = Kind::None;
        QString text; // for Type
    };

    Layout layout() const { return m_layout; }
    LabelSet shownSet() const { return m_shown; }
    bool capsLock() const { return m_capsLock; }
    bool shiftLock() const { return m_shiftLock; }
    bool shiftPending() const { return m_shiftPending; }
    bool altPending() const { return m_altPending; }
    // The caption a key shows now.
    QString label(int button) const { return KeyboardLayouts::label(button, m_layout, m_shown); }

    // A button 1..61.
    Effect press(int button);
    // The radio buttons and the window menu; the layout already chosen is
    // left alone.
    void selectLayout(Layout layout);

private:
    void applyLayout();
    void leftShift();
    void cycleOnChord();
    void clearPending() { m_shiftPending = m_altPending = false; }

    Layout m_layout = Layout::Russian;
    LabelSet m_shown = LabelSet::Normal;
    bool m_capsLock = false;
    bool m_shiftLock = false;
    bool m_shiftPending = false;
    bool m_altPending = false;
};
