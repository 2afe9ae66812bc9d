/*
 * Shows the licence text in a TextInfoWindow and binds command N113 to open this window. The
 * window's name, caption, save hint, save-dialog title and default file name are passed as one
 * braced list to the base class.
 */
#include "tools/LicenseWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "tools/InformationTexts.h"
#include "tools/ToolWindowOpening.h"

LicenseWindow::LicenseWindow(AppContext &context)
    : TextInfoWindow(context,
                     {QStringLiteral("Form6"), QStringLiteral("Лицензия"), QStringLiteral("Сохранить лицензию в файл"),
                      QStringLiteral("Lettrix - Сохранить лицензию как:"), QStringLiteral("Лицензия")})
{
    // The binding is made only when a command registry exists, so a context without one still
    // builds the window.
    if (CommandRegistry *commands = m_context.commands) {
        commands->bind("N113", this,
                       [this] { ToolWindowOpening::show(m_context, this, QStringLiteral("Просмотр лицензии")); });
    }
}

QString LicenseWindow::text() const
{
    // The text comes from InformationTexts, so the window holds no copy of its own.
    return InformationTexts::licence();
}
