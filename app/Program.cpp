#include "app/Program.h"

#include "base/AppContext.h"
#include "app/FloatingForm.h"
#include "app/MainWindow.h"
#include "app/SessionEnd.h"
#include "app/SplashForm.h"
#include "config/settings/ResetForm.h"
#include "config/settings/SettingsForm.h"
#include "documents/commands/LogEditorForm.h"
#include "editing/CellsForm.h"
#include "editing/ClipboardViewerForm.h"
#include "editing/DateFormatsForm.h"
#include "tools/AboutForm.h"
#include "tools/CalculatorForm.h"
#include "tools/HistoryForm.h"
#include "tools/KeyboardForm.h"
#include "tools/LicenseForm.h"
#include "tools/StyleEditorForm.h"
#include "tools/SystemInfoForm.h"
#include "tools/TipForm.h"
#include "tools/TransliteratorForm.h"
#include "tools/UpdateForm.h"

#include <QApplication>
#include <QThread>

namespace {

// The longest the process waits for the exit sound before it ends.
constexpr int kExitSoundWaitMs = 1000;

} // namespace

Program::Program(AppContext &context) : m_context(context) {}

Forms &Program::forms() { return m_context.forms; }

Program::~Program()
{
    QObject::disconnect(m_sessionEnd);
    shutdown();
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
        delete *it;
}

template <typename Form> Form *Program::create(Form *&slot, TSplashForm &splash, int position)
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
    TSplashForm splash(m_context.clock().date());
    m_birthdayShown = splash.birthdayShown();
    splash.show();
    splash.repaint();
    QApplication::setApplicationName(QStringLiteral("Lettrix"));

    // The main window comes first; its start-up may end a second copy at once.
    TForm1 *main = new TForm1(m_context);
    m_context.forms.form1 = main;
    m_created.push_back(main);
    QObject::connect(main, &TForm1::exitRequested, main, [this] { requestExit(); });
    if (!main->FormCreate())
        return false;
    m_creationOrder << main->objectName();
    splash.setProgress(10);
    m_splashPositions << 10;

    create(m_context.forms.form18, splash, 20);
    create(m_context.forms.form17, splash, 30);
    create(m_context.forms.form16, splash, 40);
    create(m_context.forms.form15, splash, 50);
    create(m_context.forms.form14, splash, 60);
    create(m_context.forms.form13, splash, 70);
    create(m_context.forms.form12, splash, 80);
    create(m_context.forms.form2, splash, 90);
    create(m_context.forms.form3, splash, 100);
    create(m_context.forms.form4, splash, 110);
    create(m_context.forms.form5, splash, 120);
    create(m_context.forms.form6, splash, 130);
    create(m_context.forms.form7, splash, 140);
    create(m_context.forms.form8, splash, 150);
    create(m_context.forms.form9, splash, 160);
    create(m_context.forms.form10, splash, 170);
    create(m_context.forms.form11, splash, 180);

    splash.fadeAway();
    main->show();
    return true;
}

void Program::endSessionOn(SessionEnd &sessionEnd)
{
    m_sessionEnd = QObject::connect(&sessionEnd, &SessionEnd::ending, &sessionEnd, [this] {
        if (TForm1 *main = m_context.forms.form1)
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
    if (m_shutDown || !m_context.forms.form1 || m_creationOrder.isEmpty())
        return;
    m_shutDown = true;
    for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
        if (auto *form = qobject_cast<FormWindow *>(*it))
            form->FormDestroy();
    }
    m_context.forms.form1->FormDestroy();
}
