#pragma once

#include "base/FontDialogState.h"
#include "base/Forms.h"
#include "base/MenuStyles.h"
#include "config/ProgramFolder.h"
#include "config/SettingsFile.h"
#include "documents/OperationLog.h"
#include "ui/Platform.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

class CommandRegistry;
class LiveOptions;
class MainWindowControls;
class StyleEditorControls;

// What every window of one run shares: the program folder, its settings
// file, the operation logs, the desktop services and the command line.
struct AppContext
{
    using Clock = std::function<QDateTime()>;

    AppContext(const QString &programFolder, Platform services, QStringList args,
               Clock now = &QDateTime::currentDateTime)
        : folder(programFolder), platform(services), settings(folder, services.dialogs),
          log(folder, services.dialogs, now), arguments(std::move(args)), clock(std::move(now))
    {
    }

    ProgramFolder folder;
    Platform platform;
    SettingsFile settings;
    OperationLog log;
    QStringList arguments; // after the program's own name
    Clock clock;
    // Each window's single instance, filled in as the windows are created.
    Forms forms;
    // The main window and the settings window as the other windows may use
    // them; each sets itself here while it exists.
    MainWindowControls *mainWindow = nullptr;
    LiveOptions *options = nullptr;
    // The actions of every command, owned by the main window.
    CommandRegistry *commands = nullptr;
    // The program's current menu style and each window's copy of it.
    MenuStyles menuStyles;
    // The style editor, while it exists.
    StyleEditorControls *styleEditor = nullptr;
    FontDialogState fontDialog;
};
