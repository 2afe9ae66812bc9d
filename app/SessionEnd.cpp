#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end for the handler; one SessionEnd exists at a time.
volatile sig_atomic_t g_writeFd = -1;

void onSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    if (g_writeFd >= 0) [[maybe_unused]]
        const ssize_t n = ::write(g_writeFd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_fds) == 0) {
        m_notifier = new QSocketNotifier(m_fds[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(m_fds[1], bytes, sizeof bytes) > 0) {
            }
            announce();
        });
        g_writeFd = m_fds[0];
        struct sigaction action
        {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, nullptr);
        ::sigaction(SIGHUP, &action, nullptr);
    }
    // The session manager asks before it ends the session; we always agree.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { announce(); });
}

SessionEnd::~SessionEnd()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGHUP, SIG_DFL);
    g_writeFd = -1;
    delete m_notifier;
    for (int fd : m_fds) {
        if (fd >= 0)
            ::close(fd);
    }
}

void SessionEnd::announce()
{
    if (m_requested)
        return;
    m_requested = true;
    Q_EMIT ending();
}
