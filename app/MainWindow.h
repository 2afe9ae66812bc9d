#pragma once

#include "app/MainWindowSettings.h"
#include "app/SingleInstance.h"
#include "documents/DocumentCommands.h"
#include "documents/RecentFiles.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
struct AppContext;
struct Forms;
class Document;

// `TForm1`, the main window: owns the document and is the application's
// main form. It is created first, so its start-up reaches no other window
// and keeps its own copies of the switches it needs.
class TForm1 : public QMainWindow, public DocumentHost
{
    Q_OBJECT
public:
    explicit TForm1(AppContext &context);
    ~TForm1() override;

    // Start-up steps; false when this process is a second copy that handed
    // its file over and must end at once.
    bool FormCreate();
    // The exit steps, run once as the program ends.
    void FormDestroy();

    // The operating system's session is ending: no question, no fade, no sound.
    void endSession();
    bool sessionEnding() const { return m_sessionEnding; }

    Document &document() { return *m_document; }
    DocumentCommands &commands() { return *m_commands; }
    const RecentFiles &recentFiles() const { return m_recent; }
    const MainWindowSettings &settingsCopy() const { return m_settings; }
    QAction *action(const QString &name) const;
    QTimer *timer(int number) const;

    // The 1 ms tick: the hand-over poll, and the status and live options.
    void Timer1Timer();

    // DocumentHost
    void setDocumentTitle(const QString &title) override;
    void addRecentFile(const QString &path) override;
    void startAutoSave() override;
    void stopAutoSave() override;
    DocumentOptions documentOptions() const override;
    void counterChanged(const QString &key) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createBars();
    void createTimers();
    void applySettings();
    void applyShortcuts();
    void applyFont();
    void handOver(const QString &path);
    void hideToTray();
    ExitState collectExitState() const;

    AppContext &m_context;
    Document *m_document;
    std::unique_ptr<DocumentCommands> m_commands;
    MainWindowSettings m_settings;
    RecentFiles m_recent;
    HandOverPoll m_handOver;
    bool m_one = false; // the one-copy switch, [Form] One
    bool m_sessionEnding = false;
    bool m_destroyed = false;
    QList<QToolBar *> m_toolBars;
    QWidget *m_coolBar = nullptr;
    QStatusBar *m_statusBar1 = nullptr;
    QStatusBar *m_statusBar2 = nullptr;
    QTimer *m_timers[4] = {};
};
