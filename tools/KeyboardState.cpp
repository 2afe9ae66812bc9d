/*
 * Turns a virtual key press into an Effect for the window, while updating the layout, the locks
 * and the pending Shift and Alt. m_shown is normally rebuilt from the locks by applyLayout. The
 * left Shift sets it to Shifted directly, though, so that state holds until the next key that
 * re-applies the layout.
 */
#include "tools/KeyboardState.h"

using KeyboardLayouts::KeyKind;

KeyboardState::Effect KeyboardState::press(int button)
{
    using Kind = Effect::Kind;
    switch (KeyboardLayouts::kindOf(button)) {
    case KeyKind::Character: {
        // The caption is read before applyLayout, so a one-time Shift applies to this character
        // and then ends.
        Effect typed{Kind::Type, label(button)};
        applyLayout();
        clearPending();
        return typed;
    }
    case KeyKind::Backspace:
        clearPending();
        return {Kind::Backspace, {}};
    case KeyKind::Tab:
        clearPending();
        return {Kind::Type, QStringLiteral("\t")};
    case KeyKind::Space:
        clearPending();
        return {Kind::Type, QStringLiteral(" ")};
    case KeyKind::Enter:
        clearPending();
        return {Kind::NewLine, {}};
    case KeyKind::Caps:
        m_capsLock = !m_capsLock;
        applyLayout();
        clearPending();
        return {};
    case KeyKind::LeftShift:
        leftShift();
        return {};
    case KeyKind::RightShift:
        m_shiftLock = !m_shiftLock;
        applyLayout();
        // The right Shift also counts toward the Alt+Shift chord. Each Shift or Alt press toggles
        // its pending flag, so pressing one twice cancels it.
        m_shiftPending = !m_shiftPending;
        cycleOnChord();
        return {};
    case KeyKind::Alt:
        m_altPending = !m_altPending;
        cycleOnChord();
        return {};
    case KeyKind::Win:
        return {Kind::WinMenu, {}};
    case KeyKind::Menu:
        return {Kind::WindowMenu, {}};
    case KeyKind::Ctrl:
        return {};
    }
    return {};
}

void KeyboardState::selectLayout(Layout layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    applyLayout();
}

void KeyboardState::applyLayout()
{
    m_shown = m_shiftLock ? LabelSet::Shifted : m_capsLock ? LabelSet::Caps : LabelSet::Normal;
}

void KeyboardState::leftShift()
{
    m_shown = LabelSet::Shifted;
    m_shiftPending = !m_shiftPending;
    cycleOnChord();
}

void KeyboardState::cycleOnChord()
{
    if (!(m_altPending && m_shiftPending))
        return;
    m_layout = KeyboardLayouts::next(m_layout);
    applyLayout();
    clearPending();
}
