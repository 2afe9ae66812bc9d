#pragma once

#include "ui/Clipboard.h"
#include "ui/Desktop.h"
#include "ui/Dialogs.h"
#include "ui/InstanceLock.h"
#include "ui/KeyboardLocks.h"
#include "ui/SoundPlayer.h"
#include "ui/SystemInfo.h"
#include "ui/TrayService.h"

// The desktop services the program needs, handed to the windows that use
// them. The real set is QtPlatform; tests use a scripted one.
struct Platform
{
    Dialogs &dialogs;
    Clipboard &clipboard;
    TrayService &tray;
    SoundPlayer &sound;
    Desktop &desktop;
    KeyboardLocks &keyboard;
    SystemInfo &system;
    InstanceLock &instanceLock;
};
