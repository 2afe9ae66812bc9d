#pragma once

#include "config/settings/SettingsPage.h"

#include <array>

class ShortcutField;

// "Горячие клавиши": one capture field per reassignable command, on the
// tabs of the menus they belong to. The window's bottom-bar "Принять"
// writes Hot1..Hot107 and gives every command its shortcut at once.
class HotKeysPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit HotKeysPage(AppContext &context);

    ShortcutField *field(int number) const { return m_fields[number - 1]; }
    // The reset's step: every field back to its default, all 107 written in
    // one go and given to the commands; unlike "Принять" it leaves the
    // second "Выход" its own shortcut.
    void acceptDefaults();

protected:
    void applyAccepted() override;

private:
    std::array<ShortcutField *, 107> m_fields{};
    bool m_copyExitShortcut = true;
};
