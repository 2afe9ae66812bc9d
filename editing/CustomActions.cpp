#include "editing/CustomActions.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/CustomActionTable.h"
#include "base/LiveOptions.h"

namespace {

constexpr const char *kItems[] = {"N166", "N167", "N168", "N169", "N170"};
// The settings window's page "Пункты меню".
constexpr int kMenuItemsPage = 17;

} // namespace

CustomActions::CustomActions(CommandRegistry &registry, AppContext &context)
    : QObject(&registry), m_registry(registry), m_context(context)
{
    const IniFile ini = context.settings.open();
    registry.action(QLatin1String("N165"))->setVisible(ini.read(Keys::Form::Play));
    for (int k = 0; k < 5; ++k) {
        QAction *item = registry.action(QLatin1String(kItems[k]));
        item->setText(ini.read(Keys::Form::play(k + 1)));
        // The hint line shows the hint of the command the item runs.
        if (const char *command = CustomActionTable::commandFor(item->text()))
            item->setStatusTip(registry.action(QLatin1String(command))->statusTip());
        registry.bind(kItems[k], this, [this, k] { run(k + 1); });
    }
}

void CustomActions::run(int item)
{
    const QString caption = m_registry.action(QLatin1String(kItems[item - 1]))->text();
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
