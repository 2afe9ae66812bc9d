/*
 * Implements the main window's window commands, each bound in the constructor to a registry id.
 * Refresh re-applies the tool-bar layout stored in the settings file and repaints the editor, and
 * both maximize and restore end with it. Minimising follows the minimise-to-tray option through
 * TrayControl. The reset and help commands also write a line to the operation log.
 */
#include "app/WindowCommands.h"

#include "app/BandBar.h"
#include "app/FloatingWindow.h"
#include "app/MainWindowSettings.h"
#include "app/ProductLinks.h"
#include "app/TrayControl.h"
#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/DesktopLinks.h"
#include "base/LiveOptions.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/ResetWindow.h"
#include "config/settings/SettingsWindow.h"
#include "documents/Document.h"
#include "documents/commands/LogEditorWindow.h"
#include "editing/CellsWindow.h"
#include "editing/ClipboardViewerWindow.h"
#include "editing/DateFormatsWindow.h"
#include "tools/AboutWindow.h"
#include "tools/CalculatorWindow.h"
#include "tools/HistoryWindow.h"
#include "tools/KeyboardWindow.h"
#include "tools/LicenseWindow.h"
#include "tools/StyleEditorWindow.h"
#include "tools/SystemInfoWindow.h"
#include "tools/TipWindow.h"
#include "tools/TransliteratorWindow.h"
#include "tools/UpdateWindow.h"
#include "ui/PopUpHints.h"
#include "ui/WindowLook.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QTextEdit>

WindowCommands::WindowCommands(QMainWindow &window, Document &document, BandBar &bands, TrayControl &tray,
                               AppContext &context, CommandRegistry &registry)
    : QObject(&window), m_window(window), m_document(document), m_bands(bands), m_tray(tray), m_context(context)
{
    registry.bind("N204", this, [this] { closeAllWindows(); });
    registry.bind("N57", this, [this] { openResetWindow(); });
    registry.bind("N163", this, [this] { refresh(); });
    registry.bind("N207", this, [this] { maximize(); });
    registry.bind("N208", this, [this] { restore(); });
    registry.bind("N209", this, [this] { minimize(); });
    registry.bind("N59", this, [this] { help(); });
    registry.bind("N157", this, [this] { DesktopLinks::open(m_context, ProductLinks::siteUrl()); });
    registry.bind("MailToAuthor", this, [this] { DesktopLinks::open(m_context, ProductLinks::letterUrl()); });
}

void WindowCommands::closeAllWindows()
{
    // Windows not yet created are null and skipped, and only visible ones get a close.
    const Forms &f = m_context.forms;
    // `TForm2` to `TForm18`, in that order; the main window stays.
    QWidget *const windows[] = {f.about,    f.settings,   f.reset,  f.dateFormats, f.license,       f.history,
                                f.keyboard, f.systemInfo, f.cells,  f.floating,    f.logEditor,     f.clipboardViewer,
                                f.tip,      f.calculator, f.update, f.styleEditor, f.transliterator};
    for (QWidget *window : windows) {
        if (window && window->isVisible())
            window->close();
    }
}

void WindowCommands::openResetWindow()
{
    // The log line is written even when the reset window does not exist.
    m_context.log.appendLogLine(QStringLiteral("Все настройки скинуты по умолчанию"));
    ResetWindow *reset = m_context.forms.reset;
    if (!reset)
        return;
    // The reset window takes the current transparency and hint setting before it is shown modally.
    if (const LiveOptions *options = m_context.options)
        setWindowAlpha(reset, options->transparency());
    if (const MainWindowControls *main = m_context.mainWindow)
        setPopUpHints(reset, main->popUpHints());
    m_context.platform.dialogs.execModal(*reset);
}

void WindowCommands::refresh()
{
    // The layout is read anew from the settings file, so bands moved since the last save go back
    // to the stored positions.
    m_bands.apply(readToolBarLayout(m_context.settings.open()));
    m_document.richEdit()->viewport()->update();
}

void WindowCommands::maximize()
{
    m_window.showMaximized();
    refresh();
}

void WindowCommands::restore()
{
    WindowGeometry g;
    {
        // Each saved value falls back to the window's current one, so a missing Top key keeps the
        // present y.
        const IniFile ini = m_context.settings.open();
        g.top = ini.read(Keys::Form::Top, m_window.y());
        g.left = ini.read(Keys::Form::Left, m_window.x());
        g.height = ini.read(Keys::Form::Height, m_window.height());
        g.width = ini.read(Keys::Form::Width, m_window.width());
    }
    // The state is cleared first, so the saved position and size apply to a normal window and not
    // to a maximised one.
    m_window.setWindowState(Qt::WindowNoState);
    m_window.move(g.left, g.top);
    m_window.resize(g.width, g.height);
    m_window.show();
    refresh();
}

void WindowCommands::minimize()
{
    const LiveOptions *options = m_context.options;
    // With the option on, hideToTray decides, and it still minimises where no tray exists.
    if (options && options->trayMinimize())
        m_tray.hideToTray();
    else
        m_window.showMinimized();
}

void WindowCommands::help()
{
    // The check only picks the log message; openHelp is called either way.
    const bool present = QFileInfo(DesktopLinks::helpFilePath(m_context)).isFile();
    m_context.log.appendLogLine(present ? QStringLiteral("Запуск справки") : QStringLiteral("Ошибка запуска справки!"));
    DesktopLinks::openHelp(m_context);
}
