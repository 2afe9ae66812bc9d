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
};
