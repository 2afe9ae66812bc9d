/*
 * Gives TextInfoWindow the history form's name, its caption and its strings for saving. The
 * window's text is the changelog from InformationTexts, and command N114 is bound to show the
 * window.
 */
#include "tools/HistoryWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/InformationTexts.h"
#include "tools/ToolWindowOpening.h"

HistoryWindow::HistoryWindow(AppContext &context)
    : TextInfoWindow(context,
                     {QStringLiteral("Form7"), QStringLiteral("История версий"), QString(),
                      QStringLiteral("Lettrix - Сохранить историю версий как:"), QStringLiteral("История версий")})
{
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N114", this,
                       [this] { ToolWindowOpening::show(m_context, this, QStringLiteral("Просмотр истории версий")); });
    }
}

QString HistoryWindow::text() const
{
    return InformationTexts::versionHistory();
}
