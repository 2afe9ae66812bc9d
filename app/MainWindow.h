#pragma once

#include "app/MainWindowSettings.h"
#include "app/SingleInstance.h"
#include "base/MainWindowControls.h"
#include "documents/DocumentCommands.h"
#include "documents/RecentFiles.h"

#include <QMainWindow>

#include <memory>

class CommandRegistry;
class MainWindowTimers;
class QAction;
class QMenu;
class QStatusBar;
class QTimer;
struct AppContext;
struct Forms;
class Document;
class RecentFilesMenu;

// `TForm1`, the main window: owns the document and is the application's
// main form. It is created first, so its start-up reaches no other window
// and keeps its own copies of the switches it needs.
class MainWindow : public QMainWindow, public DocumentHost, public MainWindowControls
{
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context);
    ~MainWindow() override;

    // Start-up steps; false when this process is a second copy that handed
    // its file over and must end at once.
    bool startUp();
    // Once every window exists: the commands no window has bound are
    // disabled (the first frame shows every button as the windows will
    // leave it), and `Timer1` begins, as the message loop would start it;
    // its first tick shows what the start-up changed.
    void finishStart();
    // The exit steps, run once as the program ends.
    void runExitSteps();

    // The operating system's session is ending: no question, no fade, no
    // sound; the program ends through the exit steps alone.
    void endSession();
    bool sessionEnding() const { return m_sessionEnding; }

    Document &document() override { return *m_document; }
    DocumentCommands &commands() { return *m_commands; }
    const RecentFiles &recentFiles() const { return m_recent; }
    const MainWindowSettings &settingsCopy() const { return m_settings; }
    // Whether pop-up hints are on; the tool windows opened from here follow it.
    bool popUpHints() const override { return m_popUpHints; }
    QAction *action(const QString &name) const;
    QTimer *timer(int number) const override;

    // What the settings window changes here at once.
    // The normal opacity, 55..255.
    void setAlpha(int alpha) override;
    // Pop-up hints, and whether the hint bar shows hints.
    void setHintMode(bool popUpHints, bool hintBarHints) override;
    bool hintBarHints() const { return m_hintBarHints; }
    // "Обновление..." shown only in expert mode.
    void setExpertMode(bool on) override;
    // 1 both tray and task bar, 2 task bar only, 3 tray only.
    void setTrayPlace(int place) override;
    void setMsWord(bool on) override { m_settings.msWord = on; }
    void setOneCopy(bool on) override { m_one = on; }

    // The 1 ms tick: the status and live options, then the hand-over poll.
    void everyTick();
    MainWindowTimers &timerDuties() { return *m_timerDuties; }
    RecentFilesMenu &recentFilesMenu() { return *m_recentMenu; }
    CommandRegistry &commandRegistry() { return *m_registry; }
    // A tray balloon (information icon, 10 seconds) that `Timer3` removes.
    void showBalloon(const QString &title, const QString &text) override;

    // DocumentHost
    void setDocumentTitle(const QString &title) override;
    void addRecentFile(const QString &path) override;
    void startAutoSave() override;
    void stopAutoSave() override;
    DocumentOptions documentOptions() const override;
    void counterChanged(const QString &key) override;

Q_SIGNALS:
    // The window has closed for good, or the session ends: the program is to
    // end now, through the exit steps.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void createMenus();
    void createBars();
    void createTimers();
    void applySettings();
    void applyShortcuts();
    void applyFont();
    void handOver(const QString &path);
    void hideToTray();
    void openLogEditor();
    // The settings window's opacity and this window's hint state, then shown
    // beside this window (not modal).
    void openToolWindow(QWidget *window);
    ExitState collectExitState() const;

    AppContext &m_context;
    Document *m_document;
    std::unique_ptr<DocumentCommands> m_commands;
    MainWindowSettings m_settings;
    RecentFiles m_recent;
    HandOverPoll m_handOver;
    bool m_one = false; // the one-copy switch, [Form] One
    bool m_popUpHints = false;
    bool m_hintBarHints = true;
    bool m_sessionEnding = false;
    bool m_destroyed = false;
    QStatusBar *m_statusBar1 = nullptr;
    QStatusBar *m_statusBar2 = nullptr;
    QTimer *m_timers[4] = {};
    MainWindowTimers *m_timerDuties = nullptr;
    RecentFilesMenu *m_recentMenu = nullptr;
    CommandRegistry *m_registry = nullptr;
};
