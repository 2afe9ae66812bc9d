#include "app/Program.h"

#include "app/FirstPaint.h"
#include "app/FloatingWindow.h"
#include "app/MainWindow.h"
#include "app/SessionEnd.h"
#include "app/SplashWindow.h"
#include "base/AppContext.h"
#include "config/settings/ResetWindow.h"
#include "config/settings/SettingsWindow.h"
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

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace {

// The longest the process waits for the exit sound before it ends.
constexpr int kExitSoundWaitMs = 1000;
// The longest the other windows wait for the main window's first paint (a
// window that is never exposed, such as on a display that has gone).
constexpr int kFirstPaintWaitMs = 2000;

} // namespace

Program::Program(AppContext &context) : m_context(context)
{
}

Forms &Program::forms()
{
    return m_context.forms;
}

Program::~Program()
{
    QObject::disconnect(m_sessionEnd);
    shutdown();
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        delete *it;
}

template <typename Form> Form *Program::create(Form *&slot, SplashWindow &splash, int position)
{
    slot = new Form(m_context);
    m_created.push_back(slot);
    m_creationOrder << slot->objectName();
    splash.setProgress(position);
    m_splashPositions << position;
    return slot;
}

bool Program::start()
{
    SplashWindow splash(m_context.clock().date());
    m_birthdayShown = splash.birthdayShown();
    splash.show();
    splash.repaint();
    QApplication::setApplicationName(QStringLiteral("Lettrix"));

    // The main window comes first; its start-up may end a second copy at once.
    MainWindow *main = new MainWindow(m_context);
    m_context.forms.main = main;
    m_created.push_back(main);
    QObject::connect(main, &MainWindow::exitRequested, main, [this] { requestExit(); });
    if (!main->startUp())
        return false;
    m_creationOrder << main->objectName();
    splash.setProgress(10);
    m_splashPositions << 10;

    // Nothing the other windows do at their creation is needed for the main
    // window's first paint, so it comes first; they are still created in
    // their order behind the splash, before any of the user's input is
    // handled and before `Timer1` ticks.
    main->show();
    splash.raise();
    const FirstPaintWait firstPaint = m_exitRequested ? FirstPaintWait{} : waitForFirstPaint(main, kFirstPaintWaitMs);

    create(m_context.forms.transliterator, splash, 20);
    create(m_context.forms.styleEditor, splash, 30);
    create(m_context.forms.update, splash, 40);
    create(m_context.forms.calculator, splash, 50);
    create(m_context.forms.tip, splash, 60);
    create(m_context.forms.clipboardViewer, splash, 70);
    create(m_context.forms.logEditor, splash, 80);
    create(m_context.forms.about, splash, 90);
    create(m_context.forms.settings, splash, 100);
    create(m_context.forms.reset, splash, 110);
    create(m_context.forms.dateFormats, splash, 120);
    create(m_context.forms.license, splash, 130);
    create(m_context.forms.history, splash, 140);
    create(m_context.forms.keyboard, splash, 150);
    create(m_context.forms.systemInfo, splash, 160);
    create(m_context.forms.cells, splash, 170);
    create(m_context.forms.floating, splash, 180);

    splash.fadeAway();
    main->finishStart();
    if (firstPaint.closeRequested) {
        // Asked before the window could answer; answered in the event loop
        // unless the program is ending anyway.
        QTimer::singleShot(0, main, [this, main] {
            if (!m_exitRequested)
                main->close();
        });
    }
    return true;
}

void Program::endSessionOn(SessionEnd &sessionEnd)
{
    m_sessionEnd = QObject::connect(&sessionEnd, &SessionEnd::ending, &sessionEnd, [this] {
        if (MainWindow *main = m_context.forms.main)
            main->endSession();
        requestExit();
    });
}

void Program::requestExit()
{
    m_exitRequested = true;
    // Not QApplication::quit(): that asks every window to close, and one that
    // refuses would keep the program running. exit() also ends the local
    // loop of a dialog that is open at that moment; with no loop running
    // (during the start-up) run() sees the flag instead.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

int Program::run()
{
    const int code = m_exitRequested ? 0 : QApplication::exec();
    shutdown();
    m_context.platform.sound.waitForEnd(kExitSoundWaitMs);
    return code;
}

void Program::shutdown()
{
    if (m_shutDown || !m_context.forms.main || m_creationOrder.isEmpty())
        return;
    m_shutDown = true;
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
        if (auto *form = qobject_cast<FormWindow *>(*it))
            form->runExitSteps();
    }
    m_context.forms.main->runExitSteps();
}
