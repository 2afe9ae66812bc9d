#pragma once

#include "base/Forms.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
struct AppContext;

// The program entry: the splash, the eighteen windows created once in their
// fixed order, and their destruction in reverse order at the end.
class Program
{
public:
    explicit Program(AppContext &context);
    ~Program();

    // False when this process is a second copy that handed its file over:
    // nothing else was created and the process ends at once.
    bool start();
    // Each window's destroy step, in reverse creation order; the main
    // window's comes last and writes "Закрытие программы".
    void shutdown();

    Forms &forms();
    // What start-up did, for those who check it: window object names in
    // creation order and the splash positions after each creation.
    const QStringList &creationOrder() const { return m_creationOrder; }
    const QList<int> &splashPositions() const { return m_splashPositions; }
    bool splashBirthdayShown() const { return m_birthdayShown; }

private:
    template <typename Form> Form *create(Form *&slot, class TSplashForm &splash, int position);

    AppContext &m_context;
    std::vector<QWidget *> m_created; // creation order; owned
    QStringList m_creationOrder;
    QList<int> m_splashPositions;
    bool m_birthdayShown = false;
    bool m_shutDown = false;
};
