/*
 * Builds the system-information dialog and keeps it current. The constructor lays out one value
 * label per SystemSummary caption, a load bar, and the user and OS labels, then binds command N128
 * to open the window modally. While the window is shown, a timer calls refresh every kRefreshMs.
 * Refresh reads the platform's memory status, OS version and user name, turns them into a
 * SystemSummary and copies its lines into the labels. Hiding the window stops the timer.
 */
#include "tools/SystemInfoWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/SystemSummary.h"
#include "tools/ToolWindowOpening.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The refresh timer's interval in milliseconds, so the figures update twice a second.
constexpr int kRefreshMs = 500;

} // namespace

SystemInfoWindow::SystemInfoWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form9"), QStringLiteral("О системе..."))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto *layout = new QVBoxLayout(this);

    auto *system = new QGroupBox(QStringLiteral("О Вашей системе:"), this);
    auto *figures = new QFormLayout(system);
    const QStringList captions = SystemSummary::captions();
    // One label per caption, named Value1, Value2, and so on in caption order; refresh fills them
    // by the same index.
    for (int k = 0; k < captions.size(); ++k) {
        auto *value = new QLabel(system);
        value->setObjectName(QStringLiteral("Value") + QString::number(k + 1));
        figures->addRow(captions[k], value);
        m_values << value;
    }
    m_bar = new QProgressBar(system);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setToolTip(QStringLiteral("Загруженность системы (графически)"));
    m_bar->setTextVisible(false);
    figures->addRow(m_bar);
    layout->addWidget(system);

    auto *userGroup = new QGroupBox(QStringLiteral("О пользователе:"), this);
    auto *userLines = new QFormLayout(userGroup);
    m_user = new QLabel(userGroup);
    m_user->setObjectName(QStringLiteral("UserName"));
    userLines->addRow(QStringLiteral("Пользователь:"), m_user);
    m_os = new QLabel(userGroup);
    m_os->setObjectName(QStringLiteral("OsVersion"));
    userLines->addRow(QStringLiteral("OC:"), m_os);
    layout->addWidget(userGroup);

    auto *row = new QHBoxLayout;
    row->addStretch();
    QPushButton *back =
        addButton(QStringLiteral("Вернуться"), QStringLiteral("Вернуться к главному окну программы"), "BitBtn1");
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(back);
    layout->addLayout(row);
    // SetFixedSize makes the dialog take its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &SystemInfoWindow::refresh);

    // Without a command registry the window is still built, but nothing binds N128 to it.
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N128", this, [this] {
            ToolWindowOpening::showModal(m_context, this, QStringLiteral("Просмотр сведений о системе"));
        });
    }
}

void SystemInfoWindow::refresh()
{
    const SystemInfo &system = m_context.platform.system;
    const SystemSummary summary = SystemSummary::of(system.memory(), system.osVersion(), system.userName());
    // QStringList::value returns an empty string for an index past the summary's lines, so a
    // shorter list blanks the extra labels instead of failing.
    for (int k = 0; k < m_values.size(); ++k)
        m_values[k]->setText(summary.memoryLines.value(k));
    // The maximum is kept at least 1, because zero total memory would give a 0..0 range, which
    // QProgressBar draws as a busy indicator.
    m_bar->setMaximum(qMax(1, summary.barMaximum));
    m_bar->setValue(summary.barValue);
    m_user->setText(summary.user);
    m_os->setText(summary.os);
}

void SystemInfoWindow::showEvent(QShowEvent *event)
{
    ToolWindow::showEvent(event);
    // Filled at once rather than half a second after the window appears.
    refresh();
    m_timer->start();
}

void SystemInfoWindow::hideEvent(QHideEvent *event)
{
    // Stopped before the base handler, so no refresh runs on a hidden window.
    m_timer->stop();
    ToolWindow::hideEvent(event);
}
