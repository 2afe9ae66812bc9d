/*
 * Implements the desktop services on Linux with Qt and X11: clipboard text and HTML, one reusable
 * sound effect whose end can be waited for, URL opening, lock-key state and toggling through Xkb
 * and XTest, user, kernel and memory figures from the passwd database, uname and /proc, the config
 * folder, and a single-instance lock held as an flock on an open file.
 */
#include "ui/QtServices.h"

#include <QApplication>
#include <QAudioDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMimeData>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

QString QtClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString QtClipboard::html() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml() ? data->html() : QString();
}

void QtClipboard::setRichText(const QString &text, const QString &html)
{
    // The clipboard takes ownership of the MIME data, so it is allocated here and not deleted.
    auto *data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

void QtClipboard::watch(QObject *receiver, std::function<void()> onChange)
{
    // The receiver is the connection's context: the handler stops when it is destroyed.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, receiver, std::move(onChange));
}

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString &wavPath)
{
    // Without a sound device nothing would ever end: stay silent instead.
    if (!QFileInfo(wavPath).isFile() || QMediaDevices::defaultAudioOutput().isNull())
        return;
    // The two connections clear m_pending when playback stops or loading fails, which is what ends
    // waitForEnd's loop.
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        QObject::connect(m_effect.get(), &QSoundEffect::playingChanged, m_effect.get(), [this] {
            if (!m_effect->isPlaying())
                m_pending = false;
        });
        QObject::connect(m_effect.get(), &QSoundEffect::statusChanged, m_effect.get(), [this] {
            if (m_effect->status() == QSoundEffect::Error)
                m_pending = false;
        });
    }
    m_effect->setSource(QUrl::fromLocalFile(wavPath));
    m_effect->play();
    // An error already reported at start leaves nothing to wait for.
    m_pending = m_effect->status() != QSoundEffect::Error;
}

void QtSoundPlayer::waitForEnd(int maxMsecs)
{
    // Nothing started, or no time allowed: return at once.
    if (!m_pending || maxMsecs <= 0)
        return;
    // Events are handled meanwhile (the effect loads and plays through them);
    // the timer wakes the wait when the sound outlasts the limit.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(maxMsecs);
    // WaitForMoreEvents sleeps until some event arrives, the timer's timeout included; user input
    // stays queued, so clicks and keys are not acted on during the wait.
    while (m_pending && limit.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    // Still playing at the limit: cut it off.
    if (m_pending)
        m_effect->stop();
    m_pending = false;
}

void QtSoundPlayer::beep()
{
    QApplication::beep();
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

namespace {

Display *x11Display()
{
    // Null on a platform other than X11 or before the application object exists.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

const char *indicatorName(LockKey key)
{
    switch (key) {
    case LockKey::Caps:
        return "Caps Lock";
    case LockKey::Num:
        return "Num Lock";
    case LockKey::Scroll:
        return "Scroll Lock";
    }
    return "";
}

KeySym keySym(LockKey key)
{
    switch (key) {
    case LockKey::Caps:
        return XK_Caps_Lock;
    case LockKey::Num:
        return XK_Num_Lock;
    case LockKey::Scroll:
        return XK_Scroll_Lock;
    }
    return NoSymbol;
}

} // namespace

bool X11KeyboardLocks::isOn(LockKey key) const
{
    Display *display = x11Display();
    if (!display)
        return false;
    // With only_if_exists set, a name the server does not know gives None instead of creating an
    // atom.
    const Atom atom = XInternAtom(display, indicatorName(key), True);
    if (atom == None)
        return false;
    Bool state = False;
    // Failure reads as off.
    if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr))
        return false;
    return state;
}

void X11KeyboardLocks::toggle(LockKey key)
{
    Display *display = x11Display();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Toggling needs the XTest extension; without a display or XTest it does nothing, matching
    // canToggle.
    if (!display || !XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor))
        return;
    const KeyCode code = XKeysymToKeycode(display, keySym(key));
    // Code 0 means no key is mapped to the keysym.
    if (code == 0)
        return;
    // A press followed by a release flips the lock once, like a real key stroke; the flush sends
    // both right away.
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

bool X11KeyboardLocks::canToggle() const
{
    Display *display = x11Display();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

QString LinuxSystemInfo::userName() const
{
    QString name;
    // Login name from the passwd entry, else $USER, then cut to at most 49 characters.
    if (const passwd *pw = getpwuid(getuid()))
        name = QString::fromLocal8Bit(pw->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    return name.left(49);
}

OsVersion LinuxSystemInfo::osVersion() const
{
    OsVersion v;
    utsname uts{};
    if (uname(&uts) == 0) {
        const QString release = QString::fromLatin1(uts.release);
        // A kernel release such as "6.5.0-14-generic": the part before the first '-' splits into
        // 6, 5 and 0; missing or non-numeric parts become 0.
        const QStringList parts = release.section(QLatin1Char('-'), 0, 0).split(QLatin1Char('.'));
        v.major = parts.value(0).toInt();
        v.minor = parts.value(1).toInt();
        v.build = parts.value(2).toInt();
    }
    QFile osRelease(QStringLiteral("/etc/os-release"));
    if (osRelease.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : osRelease.readAll().split('\n')) {
            if (line.startsWith("PRETTY_NAME=")) {
                // The human-readable distribution name, quotes removed; 12 is the length of
                // "PRETTY_NAME=".
                v.servicePack = QString::fromUtf8(line.mid(12)).remove(QLatin1Char('"'));
                break;
            }
        }
    }
    return v;
}

MemoryStatus LinuxSystemInfo::memory() const
{
    MemoryStatus m;
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return m;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        // Lines read like "MemTotal: 16384 kB"; the kB figure is scaled to bytes.
        const quint64 bytes = fields[1].toULongLong() * 1024;
        if (fields[0] == "MemTotal:")
            m.totalPhysical = bytes;
        else if (fields[0] == "MemAvailable:")
            m.availablePhysical = bytes;
        else if (fields[0] == "SwapTotal:")
            m.totalSwap = bytes;
        else if (fields[0] == "SwapFree:")
            m.availableSwap = bytes;
    }
    if (m.totalPhysical > 0)
        m.loadPercent = int(100 - (m.availablePhysical * 100 / m.totalPhysical));
    // A 64-bit process addresses 128 TB; what it maps already is VmSize.
    m.totalVirtual = sizeof(void *) == 8 ? quint64(1) << 47 : quint64(3) << 30;
    m.availableVirtual = m.totalVirtual;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && fields[0] == "VmSize:") {
                const quint64 used = fields[1].toULongLong() * 1024;
                // Clamped at zero when the mapping exceeds the assumed total.
                m.availableVirtual = used < m.totalVirtual ? m.totalVirtual - used : 0;
            }
        }
    }
    return m;
}

QString LinuxSystemInfo::configFolder() const
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    // Always ends with a slash, so callers can append file names directly.
    return base + QStringLiteral("/lettrix/");
}

FileInstanceLock::~FileInstanceLock()
{
    // Closing the descriptor releases the flock.
    if (m_fd >= 0)
        ::close(m_fd);
}

QString FileInstanceLock::lockFolder()
{
    for (const char *var : {"LETTRIX_LOCK_DIR", "XDG_RUNTIME_DIR"}) {
        const QString dir = qEnvironmentVariable(var);
        // The first variable naming an existing folder wins.
        if (!dir.isEmpty() && QFileInfo(dir).isDir())
            return dir;
    }
    return QDir::tempPath();
}

bool FileInstanceLock::tryAcquire(const QString &name)
{
    // Already held by this object: acquiring again succeeds.
    if (m_fd >= 0)
        return true;
    // In the shared temporary folder each user needs a lock of their own.
    QString fileName = name;
    if (qEnvironmentVariableIsEmpty("LETTRIX_LOCK_DIR") && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        fileName += QLatin1Char('.') + QString::number(getuid());
    const QByteArray path = QFile::encodeName(lockFolder() + QLatin1Char('/') + fileName);
    // Created if missing with owner-only permissions; O_CLOEXEC keeps programs started later from
    // inheriting the descriptor and with it the lock.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true; // cannot tell: better two copies than none
    // Non-blocking: another process holding the lock makes this fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd; // held until the process ends
    return true;
}
