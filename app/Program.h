#pragma once

#include "base/Forms.h"

#include <QList>
#include <QMetaObject>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class SessionEnd;
struct AppContext;

// The program entry: the splash, the eighteen windows created once in their
// fixed order, and their destruction in reverse order at the end.
class Program
{
public:
    explicit Program(AppContext &context);
    ~Program();

    // The end of the session, also when it comes during the start-up: made
    // before start(), so that a long command-line load cannot lose it.
    void endSessionOn(SessionEnd &sessionEnd);
    // False when this process is a second copy that handed its file over:
    // nothing else was created and the process ends at once.
    bool start();
    // The event loop until the main window has closed or the session ends
    // (at once when that was asked for during the start-up), then the exit
    // steps, then the end of the exit sound (at most a second).
    int run();
    // Each window's destroy step, in reverse creation order; the main
    // window's comes last and writes "Закрытие программы".
    void shutdown();
    // The main window has closed or the session is ending: the event loop
    // stops whatever the other windows would say to a close.
    void requestExit();
    bool exitRequested() const { return m_exitRequested; }

    Forms &forms();
    // What start-up did, for those who check it: window object names in
    // creation order and the splash positions after each creation.
    const QStringList &creationOrder() const { return m_creationOrder; }
    const QList<int> &splashPositions() const { return m_splashPositions; }
    bool splashBirthdayShown() const { return m_birthdayShown; }

private:
    template <typename Form> Form *create(Form *&slot, class SplashWindow &splash, int position);

    AppContext &m_context;
    std::vector<QWidget *> m_created; // creation order; owned
    QStringList m_creationOrder;
    QList<int> m_splashPositions;
    bool m_birthdayShown = false;
    bool m_shutDown = false;
    bool m_exitRequested = false;
    QMetaObject::Connection m_sessionEnd; // ends with this run
};
