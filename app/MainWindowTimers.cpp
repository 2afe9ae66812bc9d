/*
 * Holds the work behind the main window's four timers and the editor helpers they serve. The
 * constructor builds the helpers on the document's rich editor and wires Timer1 through a
 * TickPacer that calls the window's full tick. It connects Timer2 to autoSaveTick and Timer3 to
 * removeBalloon, and hands Timer4 to SleepMode. Options that can change at run time are read from
 * AppContext::options on every use, because that store may not exist yet; until it does, the
 * window's own settings copy supplies the opacity. start runs only the pacer, while stop halts the
 * pacer and all four timers.
 */
#include "app/MainWindowTimers.h"

#include "app/EditorMaxLength.h"
#include "app/HiddenPhrase.h"
#include "app/InsertKey.h"
#include "app/LockStates.h"
#include "app/MainWindowSettings.h"
#include "app/SelectionAutoCopy.h"
#include "app/SleepMode.h"
#include "app/StatusPanels.h"
#include "app/TickPacer.h"
#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "documents/Document.h"
#include "documents/DocumentCommands.h"
#include "editing/TypingKeys.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

namespace {
// Ten seconds, the lifetime passed to the tray for every balloon shown from here.
constexpr int kBalloonMs = 10000;
}

MainWindowTimers::MainWindowTimers(QMainWindow *window, Document &document, DocumentCommands &commands,
                                   AppContext &context, const MainWindowSettings &own,
                                   const std::array<QTimer *, 4> &timers, std::function<void()> fullTick)
    : QObject(window), m_document(document), m_commands(commands), m_context(context), m_own(own), m_timers(timers)
{
    QTextEdit *editor = document.richEdit();
    m_panels = std::make_unique<StatusPanels>(window->statusBar());
    m_insertKey = new InsertKey(editor);
    // Each key the typing reaction reports goes straight to the last-key panel of the status bar.
    new TypingReaction(editor, context,
                       [this](const QString &key) { m_panels->setText(StatusPanels::LastKeyPanel, key); });
    m_locks = new LockStates(context.platform.keyboard, this);
    // Sleep mode runs on Timer4 and asks for its options through a callback, so it sees the
    // settings window once that exists.
    m_sleep = new SleepMode(window, editor, m_timers[3], [this] { return sleepOptions(); });
    m_autoCopy = new SelectionAutoCopy(editor, context.platform.clipboard);
    m_maxLength = new EditorMaxLength(editor);
    // Without a live options store, the phrase's visibility change is dropped.
    m_hiddenPhrase = new HiddenPhrase(editor, [this](bool visible) {
        if (LiveOptions *settings = m_context.options)
            settings->setUserLineVisible(visible);
    });
    // Timer1 is driven by the pacer, which calls fullTick, the window's whole tick, not just
    // everyTick below.
    m_pacer = new TickPacer(m_timers[0], std::move(fullTick), this);
    // Changes made by commands rather than by input show within a millisecond too.
    connect(editor, &QTextEdit::textChanged, m_pacer, &TickPacer::activity);
    connect(editor, &QTextEdit::cursorPositionChanged, m_pacer, &TickPacer::activity);
    connect(&document, &Document::modificationChanged, m_pacer, &TickPacer::activity);

    // Array indexes 1 and 2 are Timer2 and Timer3.
    connect(m_timers[1], &QTimer::timeout, this, &MainWindowTimers::autoSaveTick);
    connect(m_timers[2], &QTimer::timeout, this, &MainWindowTimers::removeBalloon);
}

MainWindowTimers::~MainWindowTimers() = default;

void MainWindowTimers::start()
{
    m_pacer->start();
}

void MainWindowTimers::stop()
{
    m_pacer->stop();
    // Every array slot is stopped, so all four timers must exist by the time this runs.
    for (QTimer *timer : m_timers)
        timer->stop();
}

SleepOptions MainWindowTimers::sleepOptions() const
{
    SleepOptions options;
    // The settings window is the live store; before it exists the window's
    // own opacity is the normal one and there is no sleep mode yet.
    if (const LiveOptions *settings = m_context.options) {
        options.sleep = settings->sleepMode();
        options.sleepAlpha = settings->sleepAlphaBlendValue();
        options.normalAlpha = settings->transparency();
    } else {
        // The sleep flag and the sleep opacity keep SleepOptions' defaults here.
        options.normalAlpha = m_own.alphaBlend;
    }
    return options;
}

StatusState MainWindowTimers::statusState()
{
    StatusState s;
    s.now = m_context.clock();
    s.modified = m_document.isModified();
    s.replace = m_insertKey->replacing();
    const LockStates::States &locks = m_locks->read();
    s.numLock = locks.num;
    s.scrollLock = locks.scroll;
    s.capsLock = locks.caps;
    const QTextCursor caret = m_document.richEdit()->textCursor();
    s.line = caret.blockNumber();
    s.column = caret.positionInBlock();
    return s;
}

void MainWindowTimers::everyTick()
{
    // The steps run in a fixed order on each tick. Auto-copy and the maximum length need the live
    // options and are skipped without them, while the pointer check, the status and the hidden
    // phrase run in every case.
    m_sleep->checkPointer();
    m_panels->show(statusState());
    LiveOptions *settings = m_context.options;
    if (settings && settings->autoCopySelection())
        m_autoCopy->tick();
    if (settings) {
        // An empty maximum length is filled in before its text is read, so the editor's limit is
        // set from the filled value.
        settings->fillEmptyMaxLength();
        m_maxLength->setLimitText(settings->maxLengthText());
    }
    m_hiddenPhrase->check();
}

void MainWindowTimers::autoSaveTick()
{
    QTimer *autoSave = m_timers[1];
    // A period of 0 would fire on every turn of the event loop; the intended
    // timer without a period never fires.
    if (autoSave->interval() <= 0) {
        autoSave->stop();
        return;
    }
    // A save still writing is not overtaken: the next period saves again.
    if (m_document.isSaving())
        return;
    // A save that failed has shown its error; it is not announced as done.
    if (!m_commands.save())
        return;
    const LiveOptions *settings = m_context.options;
    // The "done" balloon is shown when there is no options store or when saveShow is off; only
    // saveShow turned on suppresses it.
    if (!settings || !settings->saveShow())
        m_context.platform.tray.showBalloon(QStringLiteral("Автосохранение"),
                                            QStringLiteral("Файл автоматически сохранён!"), kBalloonMs);
    // The document is marked unmodified only after a successful save; Timer3 then starts so that
    // the balloon is taken away.
    m_document.setModified(false);
    m_timers[2]->start();
}

void MainWindowTimers::removeBalloon()
{
    m_context.platform.tray.hideBalloon();
    // Stopping Timer3 makes each balloon removal fire once until the next start.
    m_timers[2]->stop();
}

void MainWindowTimers::showBalloon(const QString &title, const QString &text)
{
    m_context.platform.tray.showBalloon(title, text, kBalloonMs);
    // QTimer::start restarts a running timer, so a newer balloon gets the full Timer3 period
    // again.
    m_timers[2]->start();
}
