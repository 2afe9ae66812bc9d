#pragma once

#include "ui/Platform.h"
#include "ui/QtDialogs.h"
#include "ui/QtServices.h"
#include "ui/QtTrayService.h"

// The real desktop services, owned in one place for the whole run.
class QtPlatform
{
public:
    QtPlatform() = default;
    Platform platform()
    {
        return Platform{m_dialogs, m_clipboard, m_tray, m_sound, m_desktop, m_keyboard, m_system, m_lock};
    }

private:
    QtDialogs m_dialogs;
    QtClipboard m_clipboard;
    QtTrayService m_tray;
    QtSoundPlayer m_sound;
    QtDesktop m_desktop;
    X11KeyboardLocks m_keyboard;
    LinuxSystemInfo m_system;
    FileInstanceLock m_lock;
};
