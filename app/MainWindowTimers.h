#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class Document;
class DocumentCommands;
class EditorMaxLength;
class HiddenPhrase;
class InsertKey;
class LockStates;
class QMainWindow;
class QTimer;
class SelectionAutoCopy;
class SleepMode;
class StatusPanels;
class TickPacer;
struct AppContext;
struct MainWindowSettings;
struct SleepOptions;
struct StatusState;

// What the main window's four timers drive: `Timer1` the status bar, the
// sleep trigger, the two live options and the hidden phrase (the hand-over
// poll stays with the window); `Timer2` autosave; `Timer3` the balloon;
// `Timer4` the sleep mode.
class MainWindowTimers : public QObject
{
    Q_OBJECT
public:
    // `own` is the window's copy of its settings, used while the settings
    // window does not exist yet; `fullTick` is the whole of `Timer1`'s tick.
    MainWindowTimers(QMainWindow *window, Document &document, DocumentCommands &commands, AppContext &context,
                     const MainWindowSettings &own, const std::array<QTimer *, 4> &timers,
                     std::function<void()> fullTick);
    ~MainWindowTimers() override;

    void start();
    void stop();

    // `Timer1`'s steps 1 to 5.
    void everyTick();
    void autoSaveTick();  // autosave
    void removeBalloon(); // the balloon goes

    // A tray balloon (information icon, 10 seconds) that `Timer3` removes.
    void showBalloon(const QString &title, const QString &text);

    StatusPanels &statusPanels() { return *m_panels; }
    SleepMode &sleepMode() { return *m_sleep; }
    HiddenPhrase &hiddenPhrase() { return *m_hiddenPhrase; }
    TickPacer &pacer() { return *m_pacer; }
    EditorMaxLength &maxLength() { return *m_maxLength; }

private:
    StatusState statusState();
    SleepOptions sleepOptions() const;

    Document &m_document;
    DocumentCommands &m_commands;
    AppContext &m_context;
    const MainWindowSettings &m_own;
    std::array<QTimer *, 4> m_timers;
    std::unique_ptr<StatusPanels> m_panels;
    InsertKey *m_insertKey;
    LockStates *m_locks;
    SleepMode *m_sleep;
    SelectionAutoCopy *m_autoCopy;
    EditorMaxLength *m_maxLength;
    HiddenPhrase *m_hiddenPhrase;
    TickPacer *m_pacer;
};
