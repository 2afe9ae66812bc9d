#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTimer;
class QWidget;

// `TypeText`: types a text into a widget one character at a time, as key
// presses ("\r" is Enter), pausing after each character. The pauses do not
// stop the event loop: the window keeps painting and the timers keep
// running. The user's own keys and clicks are held back meanwhile, as if the
// program were busy, and the keys are delivered once the text is typed.
class TypeText : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultPauseMs = 60;

    explicit TypeText(QWidget *target, QObject *parent = nullptr);
    ~TypeText() override;

    void setPause(int msecs) { m_pauseMs = msecs; }
    // `done` runs after the pause that follows the last character.
    void type(const QString &text, std::function<void()> done = {});
    bool isTyping() const { return m_typing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typeNext();
    void finish();

    struct HeldKey
    {
        QPointer<QObject> receiver;
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
    };

    QPointer<QWidget> m_target;
    QTimer *m_timer;
    int m_pauseMs = DefaultPauseMs;
    QString m_text;
    qsizetype m_next = 0;
    std::function<void()> m_done;
    bool m_typing = false;
    QList<HeldKey> m_held;
};
