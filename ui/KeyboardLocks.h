#pragma once

enum class LockKey { Caps, Num, Scroll };

class KeyboardLocks
{
public:
    virtual ~KeyboardLocks() = default;
    // Off where the display server does not tell.
    virtual bool isOn(LockKey key) const = 0;
    // A synthesised press and release; nothing where unavailable.
    virtual void toggle(LockKey key) = 0;
    // Whether toggle() can press the keys here, so that a command can say
    // so instead of doing nothing.
    virtual bool canToggle() const = 0;
};
