/*
 * Builds the "Внимание!" window that asks before resetting every setting. OK runs resetAllSettings
 * on the open settings window and closes; Cancel only closes. Two single-shot timers hand over to
 * each other, so the header alternates red and black once a second. showEvent() starts the cycle
 * and hideEvent() stops both timers.
 */
#include "config/settings/ResetWindow.h"

#include "base/AppContext.h"
#include "config/settings/SettingsReset.h"
#include "config/settings/SettingsWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

void setColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Single-shot, so a timer fires once and the blink continues only because each timeout starts the
// other timer.
QTimer *blinkTimer(QObject *parent, const char *name)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(1000);
    timer->setSingleShot(true);
    return timer;
}

} // namespace

ResetWindow::ResetWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form4"), QStringLiteral("Внимание!"))
{
    m_header = new QLabel(QStringLiteral(" Внимание!!!"), this);
    m_header->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_header->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    m_header->setFont(bold);
    m_header->setAlignment(Qt::AlignCenter);
    auto *question = new QLabel(QStringLiteral("Сейчас произойдёт сброс всех настроек!\nПродолжить?"), this);
    question->setObjectName(QStringLiteral("Label2"));
    question->setAlignment(Qt::AlignCenter);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setToolTip(QStringLiteral("Сбросить все настройки на начальные"));
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setToolTip(QStringLiteral("Не сбрасывать все настройки на начальные"));
    connect(ok, &QPushButton::clicked, this, &ResetWindow::resetAndClose);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_header);
    layout->addWidget(question);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The window takes exactly the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each timer colours the header and hands over to the other.
    m_red = blinkTimer(this, "Timer1");
    // Each timer gets its own object name.
    m_black = blinkTimer(this, "Timer2");
    connect(m_red, &QTimer::timeout, this, [this] {
        setColour(m_header, QColor(0xFF, 0, 0));
        m_black->start();
    });
    connect(m_black, &QTimer::timeout, this, [this] {
        setColour(m_header, Qt::black);
        m_red->start();
    });
    // The header starts black, so the first timeout, one second after showing, turns it red.
    setColour(m_header, Qt::black);
}

void ResetWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // Nobody sees a hidden window blink: the timers rest meanwhile.
    if (!m_red->isActive() && !m_black->isActive())
        m_red->start();
}

void ResetWindow::hideEvent(QHideEvent *event)
{
    // Both timers are stopped, because either one may be the one running when the window hides.
    m_red->stop();
    m_black->stop();
    FormWindow::hideEvent(event);
}

void ResetWindow::resetAndClose()
{
    // With no settings window open there is nothing to reset, and the window just closes.
    if (SettingsWindow *settings = m_context.forms.settings)
        resetAllSettings(m_context, *settings);
    close();
}
