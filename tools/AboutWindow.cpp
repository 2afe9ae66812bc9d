/*
 * Builds the "О программе..." window, a frameless dialog whose only content is the logo. A double
 * click on the logo closes the window, and two commands are bound that open it modally through
 * ToolWindowOpening.
 */
#include "tools/AboutWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/LogoWidget.h"
#include "tools/ToolWindowOpening.h"

#include <QAction>
#include <QVBoxLayout>

AboutWindow::AboutWindow(AppContext &context)
    : ToolWindow(context, QStringLiteral("Form2"), QStringLiteral("О программе..."))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_logo = new LogoWidget(this);
    layout->addWidget(m_logo);
    // The window takes the logo's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_logo, &LogoWidget::doubleClicked, this, &QWidget::close);

    // Without a command registry, no command opens the window.
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N17", this, [this] {
            ToolWindowOpening::showModal(m_context, this, QStringLiteral("Просмотр информации о программе"));
        });
        // The tray menu's "О программе" runs the same command.
        commands->bind("N192", this, [commands] { commands->action("N17")->trigger(); });
    }
}
