/*
 * type() installs an application-wide event filter and sends the first character; a single-shot
 * timer then calls typeNext for each further character. finish() removes the filter, replays the
 * held user keys and runs the callback.
 */
#include "app/TypeText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

int keyFor(QChar c)
{
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    // Qt's key codes of printable ASCII are the characters themselves, letters in upper case.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return c.toUpper().unicode();
    return Qt::Key_unknown;
}

} // namespace

TypeText::TypeText(QWidget *target, QObject *parent) : QObject(parent), m_target(target), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TypeText::typeNext);
}

TypeText::~TypeText()
{
    if (m_typing && qApp)
        qApp->removeEventFilter(this);
}

void TypeText::type(const QString &text, std::function<void()> done)
{
    // A second call while typing is ignored, its done callback included.
    if (m_typing)
        return;
    m_text = text;
    m_next = 0;
    m_done = std::move(done);
    m_typing = true;
    qApp->installEventFilter(this);
    // With empty text this finishes at once, so done runs before type() returns.
    typeNext();
}

void TypeText::typeNext()
{
    // A destroyed target ends the run early.
    if (m_next >= m_text.size() || !m_target) {
        finish();
        return;
    }
    const QChar c = m_text.at(m_next++);
    const int key = keyFor(c);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(m_target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(m_target, &release);
    m_timer->start(m_pauseMs);
}

void TypeText::finish()
{
    // Typing ends and the filter goes before the replay and the callback, so done may start a new
    // type(); m_done is emptied first so the new callback survives.
    m_typing = false;
    qApp->removeEventFilter(this);
    const QList<HeldKey> held = std::exchange(m_held, {});
    for (const HeldKey &k : held) {
        if (!k.receiver)
            continue;
        QKeyEvent event(k.type, k.key, k.modifiers, k.text, k.autoRepeat);
        QCoreApplication::sendEvent(k.receiver, &event);
    }
    if (auto done = std::exchange(m_done, {}))
        done();
}

bool TypeText::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a plain key: no command runs in the middle of the typing.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Only real keys are held; the keys typeNext sends are not spontaneous and pass through.
        if (event->spontaneous() && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            m_held.append({watched, event->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat()});
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Real clicks are swallowed and, unlike keys, never replayed.
        return event->spontaneous();
    default:
        return false;
    }
}
