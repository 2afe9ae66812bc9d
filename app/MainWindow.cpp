/*
 * Builds the main window: the document's editor above the hint bar StatusBar2, then the command
 * registry with its menus, the band bar and window commands, and four timers. startUp reads the
 * settings file into m_settings and applies them, and finishStart then disables unbound commands
 * and starts the timer duties, whose tick also polls for files handed over. Closing either hides
 * the window to the tray or asks about unsaved changes and emits exitRequested. runExitSteps
 * writes the state read back from actions, the font and the band bar to the settings file once.
 */
#include "app/MainWindow.h"

#include "app/BandBar.h"
#include "app/HiddenPhrase.h"
#include "app/MainWindowTimers.h"
#include "app/TrayControl.h"
#include "app/WindowCommands.h"
#include "base/AppContext.h"
#include "base/CommandBuilder.h"
#include "base/CommandRegistry.h"
#include "base/CommandTable.h"
#include "base/Forms.h"
#include "base/LiveOptions.h"
#include "base/UserMenuItems.h"
#include "config/ShortcutCode.h"
#include "config/settings/SettingsRules.h"
#include "documents/Document.h"
#include "documents/WindowTitle.h"
#include "documents/commands/DocumentPrinting.h"
#include "documents/commands/DroppedFiles.h"
#include "documents/commands/FileExtraCommands.h"
#include "documents/commands/LogEditorWindow.h"
#include "documents/commands/RecentFilesMenu.h"
#include "editing/AutotextCommands.h"
#include "editing/ClipboardCommands.h"
#include "editing/CustomActions.h"
#include "editing/EditorCommands.h"
#include "editing/FormatCommands.h"
#include "editing/SearchCommands.h"
#include "editing/TextTransformCommands.h"
#include "ui/PopUpHints.h"
#include "ui/RegionalFormats.h"
#include "ui/WindowLook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

MainWindow::MainWindow(AppContext &context) : m_context(context), m_handOver(context.folder.settingsPath())
{
    m_context.mainWindow = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(windowTitleFor(QString()));
    setMinimumSize(641, 475);
    resize(641, 475);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_document = new Document(central);
    layout->addWidget(m_document->richEdit());
    m_statusBar2 = new QStatusBar(central);
    m_statusBar2->setObjectName(QStringLiteral("StatusBar2"));
    m_statusBar2->setToolTip(QStringLiteral("Строка подсказок"));
    m_statusBar2->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar2);
    setCentralWidget(central);
    m_statusBar1 = statusBar();
    m_statusBar1->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar1->setToolTip(QStringLiteral("Строка состояния"));

    // m_commands must exist before createMenus: the command objects created there take
    // *m_commands, and createTimers does too.
    m_commands = std::make_unique<DocumentCommands>(*m_document, *this, m_context.settings, m_context.log,
                                                    m_context.platform.dialogs, m_context.folder);
    createMenus();
    // createBars runs after createMenus because it needs the registry and looks up the TrayControl
    // created there among the window's children.
    createBars();
    createTimers();
}

MainWindow::~MainWindow()
{
    // Each pointer is cleared only while it still names this window's objects.
    if (m_context.mainWindow == this)
        m_context.mainWindow = nullptr;
    if (m_context.commands == m_registry)
        m_context.commands = nullptr;
}

QAction *MainWindow::action(const QString &name) const
{
    // Looks up an action by object name among all of the window's descendants.
    return findChild<QAction *>(name);
}

QTimer *MainWindow::timer(int number) const
{
    // Timers are numbered 1 to 4, so timer(2) is m_timers[1]; any other number gives null.
    return number >= 1 && number <= 4 ? m_timers[number - 1] : nullptr;
}

void MainWindow::createMenus()
{
    m_registry = new CommandRegistry(this);
    m_context.commands = m_registry;
    CommandBuilder::fillMenuBar(*m_registry, menuBar());
    CommandRegistry &r = *m_registry;

    r.bind("N6", [this] { m_commands->newDocument(); });
    r.bind("N7", [this] { m_commands->open(); });
    r.bind("N8", [this] { m_commands->save(); });
    r.bind("N9", [this] { m_commands->saveAs(); });
    m_recentMenu =
        new RecentFilesMenu(r, m_recent, *m_document, *m_commands, m_context.settings, m_context.platform.dialogs);
    new FileExtraCommands(r, *m_document, *m_commands, m_context);
    new DocumentPrinting(r, *m_document, m_context.platform.dialogs);
    r.bindToggled("N50", [this](bool on) { m_document->setReadOnly(on); });
    r.bind("N16", this, &QWidget::close);
    // It shows the shortcut of N16 but leaves the key to N16: two window-wide
    // actions on one key would make Qt run neither.
    action(QStringLiteral("N216"))->setShortcutContext(Qt::WidgetShortcut);
    r.bind("N216", this, &QWidget::close);

    EditorCommands::bind(r, *m_document->richEdit());
    new ClipboardCommands(r, *m_document, m_context.platform.dialogs);
    new TextTransformCommands(r, *m_document, *m_commands, m_context.log, m_context.platform.dialogs);
    new AutotextCommands(r, *m_document, *m_commands, m_context);
    new FormatCommands(r, *m_document->richEdit(), m_context);
    new SearchCommands(r, *m_document->richEdit(), m_context.platform.dialogs);
    new CustomActions(r, m_context);

    // N159 and N160 set the same mode in opposite senses, so whichever toggles last decides;
    // applySettings settles it afterwards from N160 alone.
    r.bindToggled("N159", [this](bool on) { m_document->setPlainTextMode(on); });
    r.bindToggled("N160", [this](bool on) { m_document->setPlainTextMode(!on); });
    r.bindToggled("N20", [this](bool on) { m_document->setWordWrap(on); });
    r.bindToggled("N19", m_statusBar2, &QWidget::setVisible);
    r.bindToggled("N226", m_statusBar1, &QWidget::setVisible);
    // Changing a visible window's flags hides it in Qt, so a shown window is shown again.
    r.bindToggled("N51", [this](bool on) {
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (shown)
            show();
    });
    r.bind("N48", [this] {
        m_context.log.appendLogLine(QStringLiteral("Запуск настройки программы"));
        if (LiveOptions *settings = m_context.options)
            settings->showSettings();
    });
    r.bind("N188", [this] { openLogEditor(); });

    new TrayControl(*this, m_context, r);
}

void MainWindow::createBars()
{
    auto *bands = new BandBar(*this, *m_registry);
    new WindowCommands(*this, *m_document, *bands, *findChild<TrayControl *>(), m_context, *m_registry);
}

bool MainWindow::event(QEvent *event)
{
    // A command's hint belongs on the hint line, not over the status panels.
    if (event->type() == QEvent::StatusTip) {
        // Status tips are consumed in every case: with hint-bar hints off they are dropped, and
        // StatusBar1 never shows them.
        if (m_hintBarHints)
            m_statusBar2->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::createTimers()
{
    const char *names[] = {"Timer1", "Timer2", "Timer3", "Timer4"};
    for (int k = 0; k < 4; ++k) {
        m_timers[k] = new QTimer(this);
        m_timers[k]->setObjectName(QLatin1String(names[k]));
    }
    // Timer1 fires every millisecond and drives everyTick. The other three get their intervals in
    // applySettings, and the timer duties receive all four.
    m_timers[0]->setInterval(1);
    connect(m_timers[0], &QTimer::timeout, this, &MainWindow::everyTick);
    m_timerDuties = new MainWindowTimers(this, *m_document, *m_commands, m_context, m_settings,
                                         {m_timers[0], m_timers[1], m_timers[2], m_timers[3]}, [this] { everyTick(); });
}

bool MainWindow::startUp()
{
    new DroppedFiles(*this, *m_document, *m_commands, m_context);
    m_one = m_context.settings.open().read(Keys::Form::One);
    if (m_one) {
        IniFile ini = m_context.settings.open();
        // With the One key set, this copy must claim the instance lock first; if it cannot,
        // startUp returns false and nothing is applied.
        if (!claimFirstCopy(m_context.platform.instanceLock, ini, m_context.arguments))
            return false;
    }
    setWindowTitle(windowTitleFor(QString()));
    bool trayOnly = false;
    {
        // The braces end this IniFile's life before the settings are applied and before the file
        // is opened again below.
        IniFile ini = m_context.settings.open();
        ini.incrementCounter(Keys::Form::Start);
        const QString first = ini.read(Keys::Form::First);
        m_settings.toolBars = readToolBarLayout(ini);
        // The first start time is written only while the key is still empty.
        if (first.isEmpty())
            ini.write(Keys::Form::First, RegionalFormats::dateAndTime(m_context.clock()));
        readMainWindowSettings(ini, m_settings);
        m_registry->showToolBarEntriesAsStored(ini);
        m_recent.read(ini);
        trayOnly = ini.read(Keys::Tray::Visible3);
    }
    // With hintStandart set and hintAll clear, pop-ups are on and the hint bar is off. With both
    // clear, pop-ups are off and the hint bar is on. hintAll turns on both.
    m_popUpHints = m_settings.hintStandart || m_settings.hintAll;
    setHintMode(m_popUpHints, !m_settings.hintStandart || m_settings.hintAll);
    m_recentMenu->refresh();
    applySettings();
    // The settings window gives the window its place later; a window without
    // a task-bar button must not be shown with one first and then re-created.
    if (trayOnly)
        setTrayPlace(int(SettingsRules::TrayPlace::TrayOnly));
    m_context.log.appendLogLine(QStringLiteral("Запуск программы"));
    if (!m_context.arguments.isEmpty()) {
        const bool directly = m_context.settings.open().read(Keys::Form::OpenInR);
        // Only the first argument is opened.
        m_commands->openFromCommandLine(m_context.arguments.constFirst(), directly);
    }
    return true;
}

void MainWindow::finishStart()
{
    // Runs after every binding in the constructor and startUp, so only commands left unbound are
    // disabled. The timers stay stopped once the session is ending or the exit steps have run.
    m_registry->disableUnbound();
    if (!m_sessionEnding && !m_destroyed)
        m_timerDuties->start();
}

void MainWindow::applySettings()
{
    const ViewSwitches &v = m_settings.view;
    const std::pair<const char *, bool> checks[] = {
        {"N50", v.readOnly},       {"N51", v.stayOnTop},    {"N19", v.hint},           {"N226", v.info},
        {"N20", v.perenos},        {"N229", v.toolBar},     {"N231", v.toolBarFile},   {"N232", v.toolBarEdit},
        {"N233", v.toolBarFormat}, {"N234", v.toolBarView}, {"N159", v.plainTextTrue}, {"N160", v.plainTextFalse},
    };
    for (const auto &[name, on] : checks) {
        QAction *item = action(QLatin1String(name));
        item->setChecked(on);
        // A toggle that does not change still has to reach the window.
        Q_EMIT item->toggled(on);
    }
    // Formatted exactly when "Форматированный" ends up checked.
    m_document->setPlainTextMode(!action(QStringLiteral("N160"))->isChecked());

    // The band layout is applied after N229 and N231–N234 got their checks, so apply's visibility
    // pass sees the final switches.
    findChild<BandBar *>()->apply(m_settings.toolBars);
    setWindowAlpha(this, m_settings.alphaBlend);
    move(m_settings.geometry.left, m_settings.geometry.top);
    applyShortcuts();
    UserMenuItems::apply(*m_registry, m_settings.play, m_settings.playCaptions);
    AutotextCommands::setUserCaptions(*m_registry, m_settings.autoTextCaptions);
    setExpertMode(m_settings.expert);
    resize(m_settings.geometry.width, m_settings.geometry.height);
    applyFont();

    // An interval of 0 or less keeps startAutoSave from starting Timer2.
    m_timers[1]->setInterval(m_settings.timers.autoSaveMs);
    m_timers[2]->setInterval(m_settings.timers.hintMs);
    m_timers[3]->setInterval(m_settings.timers.sleepMs);
}

void MainWindow::applyShortcuts()
{
    for (int n = 1; n <= CommandTable::HotCount; ++n) {
        // Hot key n takes m_settings.hot[n - 1]; numbers without a table row are skipped.
        if (const CommandTable::Row *row = CommandTable::hotRow(n))
            action(CommandTable::idOf(*row))->setShortcut(ShortcutCode::toKeySequence(m_settings.hot[n - 1]));
    }
    // Copied after the loop, so N216 shows whatever key N16 ended up with.
    action(QStringLiteral("N216"))->setShortcut(action(QStringLiteral("N16"))->shortcut());
}

void MainWindow::applyFont()
{
    const EditorFontSettings &f = m_settings.font;
    QTextEdit *edit = m_document->richEdit();
    QFont font(f.name);
    // A size of 0 or less keeps the font's default point size.
    if (f.size > 0)
        font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    edit->document()->setDefaultFont(font);
    edit->setCurrentFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, WinColor::toQColor(f.colorBg, palette));
    palette.setColor(QPalette::Text, WinColor::toQColor(f.color, palette));
    edit->setPalette(palette);
    // A system colour stays the palette's, so it follows the desktop theme.
    if (!WinColor::isSystemColor(f.color))
        edit->setTextColor(WinColor::toQColor(f.color, palette));
}

void MainWindow::everyTick()
{
    m_timerDuties->everyTick();
    // A file handed over while the hidden phrase is being typed waits for
    // the typing to end, as it would behind a busy window.
    if (!m_one || m_timerDuties->hiddenPhrase().isTyping())
        return;
    // Nor while a save waits for its write: the handed file would replace
    // the document under the save.
    if (m_document->isSaving())
        return;
    // Nothing is handed over when poll gives no value or an empty path.
    if (const std::optional<QString> doc = m_handOver.poll(m_context.settings); doc && !doc->isEmpty())
        handOver(*doc);
}

void MainWindow::handOver(const QString &path)
{
    // With unsaved changes, Cancel keeps the current document and returns without opening the
    // file.
    if (m_document->isModified() && m_commands->askSaveFixed() == MessageAnswer::Cancel)
        return;
    m_commands->openHandedOver(path);
}

void MainWindow::setDocumentTitle(const QString &title)
{
    setWindowTitle(title);
}

void MainWindow::addRecentFile(const QString &path)
{
    m_recentMenu->add(path);
}

void MainWindow::showBalloon(const QString &title, const QString &text)
{
    m_timerDuties->showBalloon(title, text);
}

void MainWindow::startAutoSave()
{
    if (m_timers[1]->interval() > 0)
        m_timers[1]->start();
}

void MainWindow::stopAutoSave()
{
    m_timers[1]->stop();
}

DocumentOptions MainWindow::documentOptions() const
{
    DocumentOptions options;
    // Without LiveOptions only msWord comes from the stored settings; the other options keep
    // DocumentOptions' defaults.
    if (LiveOptions *settings = m_context.options) {
        options.loadDirectly = settings->loadDirectly();
        options.msWord = settings->msWord();
        options.autoSave = settings->autoSave();
    } else {
        options.msWord = m_settings.msWord;
    }
    return options;
}

void MainWindow::counterChanged(const QString &key)
{
    if (LiveOptions *settings = m_context.options)
        settings->counterChanged(key);
}

void MainWindow::hideToTray()
{
    hideWindowToTray(*this, m_context.platform.tray);
}

void MainWindow::openLogEditor()
{
    m_context.log.appendLogLine(QStringLiteral("Запуск редактора логов"));
    openToolWindow(m_context.forms.logEditor);
}

void MainWindow::openToolWindow(QWidget *window)
{
    if (!window)
        return;
    if (LiveOptions *settings = m_context.options)
        setWindowAlpha(window, settings->transparency());
    setPopUpHints(window, m_popUpHints);
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::endSession()
{
    // This flag makes closeEvent skip the tray, finishStart skip the timers, and runExitSteps keep
    // unsaved changes in the working copy.
    m_sessionEnding = true;
    // Nothing may start a question or a hand-over any more.
    m_timerDuties->stop();
    Q_EMIT exitRequested();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    LiveOptions *settings = m_context.options;
    // With trayClose on, a close outside session end only hides the window to the tray.
    if (settings && settings->trayClose() && !m_sessionEnding) {
        event->ignore();
        hideToTray();
        return;
    }
    const QString sound =
        settings ? settings->soundExitFile() : m_context.folder.path(QStringLiteral("Sound/Exit.wav"));
    if (m_document->isModified()) {
        // Cancel keeps the window open; the fade and the exit sound come only once the close goes
        // ahead.
        if (m_commands->askSaveFixed() == MessageAnswer::Cancel) {
            event->ignore();
            return;
        }
    }
    if (settings && settings->effects())
        fadeOutWindow(this);
    if (QFileInfo::exists(sound))
        m_context.platform.sound.play(sound);
    event->accept();
    Q_EMIT exitRequested();
}

ExitState MainWindow::collectExitState() const
{
    ExitState state;
    state.settings = m_settings;
    ViewSwitches &v = state.settings.view;
    // The view switches are read back from the actions' check states, so changes made through the
    // menu since start-up are kept.
    auto checked = [this](const char *name) { return action(QLatin1String(name))->isChecked(); };
    v.plainTextTrue = checked("N159");
    v.plainTextFalse = checked("N160");
    state.gradient = m_context.menuStyles.current().gradient;
    state.flatMenu = m_context.menuStyles.current().flatMenu;
    v.readOnly = checked("N50");
    v.perenos = checked("N20");
    v.hint = checked("N19");
    v.info = checked("N226");
    v.stayOnTop = checked("N51");
    v.toolBar = checked("N229");
    v.toolBarFile = checked("N231");
    v.toolBarEdit = checked("N232");
    v.toolBarFormat = checked("N233");
    v.toolBarView = checked("N234");

    EditorFontSettings &f = state.settings.font;
    const QTextCharFormat format = m_document->richEdit()->currentCharFormat();
    const QFont font = format.font();
    f.name = font.family();
    // A font sized in pixels has pointSize -1 and keeps the stored size and height. For 12 pt the
    // height is -round(12 × 96 / 72) = -16.
    if (font.pointSize() > 0) {
        f.size = font.pointSize();
        f.height = -qRound(font.pointSizeF() * 96.0 / 72.0);
    }
    // The colour changes only when the current format carries an explicit foreground brush.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        f.color = WinColor::fromRgb(format.foreground().color());
    f.bold = checked("N116");
    f.italic = checked("N117");
    f.underline = checked("N119");
    f.strikeOut = checked("N118");
    // A background chosen in this run; an unchanged one keeps its stored
    // value, which may name a system colour.
    const QPalette palette = m_document->richEdit()->palette();
    // The stored background is resolved against the application palette; only an editor Base
    // colour that differs replaces it.
    if (palette.color(QPalette::Base) != WinColor::toQColor(f.colorBg, QApplication::palette()))
        f.colorBg = WinColor::fromRgb(palette.color(QPalette::Base));

    state.settings.toolBars = findChild<BandBar *>()->layout();
    state.recent = m_recent;
    state.normalState = !isMaximized() && !isMinimized();
    // The geometry is stored as the frame position and the client width and height, the same
    // values applySettings passes to move and resize.
    state.settings.geometry = WindowGeometry{pos().x(), pos().y(), width(), height()};
    return state;
}

void MainWindow::runExitSteps()
{
    if (m_destroyed)
        return;
    // Set first, so a second call returns at once and finishStart no longer starts the timers.
    m_destroyed = true;
    m_timerDuties->stop();
    // The end of the session asks nothing about unsaved changes; they are
    // kept in the working copy, where "Открыть бэкап-файл" finds them.
    if (m_sessionEnding && m_document->isModified()) {
        m_commands->saveWorkingCopy();
        // The settings are written only after the working copy's write has finished.
        m_commands->waitForWorkingCopy();
    }
    {
        IniFile ini = m_context.settings.open();
        const QDateTime now = m_context.clock();
        writeExitSettings(ini, collectExitState(), now.date(), now.time());
    }
    // Files with an empty name that a nameless save once left in the working folder.
    QFile::remove(QDir::current().filePath(QStringLiteral(".rtf")));
    QFile::remove(QDir::current().filePath(QStringLiteral(".txt")));
    // The tray icon goes with the program.
    m_context.platform.tray.setVisible(false);
    m_context.log.appendLogLine(QStringLiteral("Закрытие программы"));
}

void MainWindow::setAlpha(int alpha)
{
    m_settings.alphaBlend = alpha;
    setWindowAlpha(this, alpha);
}

void MainWindow::setHintMode(bool popUpHints, bool hintBarHints)
{
    m_popUpHints = popUpHints;
    m_hintBarHints = hintBarHints;
    // Only the pop-up hint setting is pushed to the window; the hint-bar flag is read by event()
    // on each status tip.
    setPopUpHints(this, popUpHints);
}

void MainWindow::setExpertMode(bool on)
{
    if (QAction *update = action(QStringLiteral("N219")))
        update->setVisible(on);
    // Its tool-bar button, the last of the fourth bar, goes with it.
    m_registry->setToolBarEntryShown(4, 27, on);
}

void MainWindow::setTrayPlace(int place)
{
    TrayService &tray = m_context.platform.tray;
    // While the window is hidden to the tray its icon is the only way back.
    const bool hiddenToTray = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    // Place 2 hides the icon unless the window is hidden to the tray; every other place shows it.
    tray.setVisible(place != 2 || hiddenToTray);
    // No task-bar button only where a tray icon can stand in for it.
    const bool taskBarButton = place != 3 || !tray.isAvailable();
    // When the Tool flag already matches, nothing changes, which avoids the hide and re-show that
    // a flag change causes.
    if (windowFlags().testFlag(Qt::Tool) == !taskBarButton)
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::Tool, !taskBarButton);
    if (shown)
        show();
}
