#include "editing/CustomActions.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/CustomActionTable.h"
#include "base/LiveOptions.h"
#include "base/UserMenuItems.h"

namespace {

// The settings window's page "Пункты меню".
constexpr int kMenuItemsPage = 17;

} // namespace

CustomActions::CustomActions(CommandRegistry &registry, AppContext &context)
    : QObject(&registry), m_registry(registry), m_context(context)
{
    // The captions and the submenu's visibility are the main window's to
    // apply at start and the settings page's to change; a click reads the
    // caption as it is then.
    for (int slot = 1; slot <= UserMenuItems::Count; ++slot)
        registry.bind(UserMenuItems::id(slot), this, [this, slot] { run(slot); });
}

void CustomActions::run(int item)
{
    const QString caption = UserMenuItems::caption(m_registry, item);
    if (const char *command = CustomActionTable::commandFor(caption)) {
        m_registry.action(QLatin1String(command))->trigger();
        return;
    }
    if (caption == QStringLiteral("Настроить...")) {
        m_context.log.appendLogLine(QStringLiteral("Запуск настроек программы"));
        if (LiveOptions *settings = m_context.options)
            settings->showPage(kMenuItemsPage);
    }
}
