/*
 * Shows one checklist per tool bar, in tabs, with each entry bound to the key
 * Keys::toolBarButton(n, k), where n is the list and k the entry, both counted from 1. The
 * constructor ticks each item with its key's page default and registers load, save and reset
 * closures for it. After an accept, applyAccepted() reads the stored flags back and hands each to
 * the command registry, which shows or hides that tool bar entry. The update entry also depends on
 * expert mode, through the warning there and hideUpdateOutsideExpertMode().
 */
#include "config/settings/ToolBarPage.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/LiveOptions.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"

#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Separators are ordinary checkable entries with their own keys, so the entry numbers count them.
const char16_t *const Separator = u"----------";

// The entries of each list: the items of tool bar N from the left,
// separators included.
const std::vector<const char16_t *> Entries[ToolBarPage::Lists] = {
    {u"Создать", u"Открыть...", u"Сохранить", u"Сохранить как...", u"Последние файлы", Separator, u"Сохранить в файл",
     u"Быстрое сохранение", u"Добавить в файл", u"Открыть ещё раз...", u"Открыть бэкап-файл", Separator,
     u"Объединить...", Separator, u"Настройка печати", u"Печать", Separator, u"Выход"},
    {u"Отменить",  Separator,         u"Вырезать",    u"Вырезать в...",   u"Копировать",   u"Копировать в...",
     u"Вставить",  u"Вставить из...", u"Удалить",     u"Другие действия", Separator,       u"Первый поиск",
     u"Найти...",  u"Найти далее...", u"Заменить...", Separator,          u"Выделить всё", u"Текст",
     u"Кодировки", u"Автотекст",      u"Шаблоны",     u"Вставка"},
    {u"Полужирный", u"Курсив", u"Подчёркнутый", u"Зачёркнутый", Separator, u"Список", u"По левому краю", u"По центру",
     u"По правому краю", Separator, u"Шрифт...", u"Цвет шрифта", u"Цвет фона", Separator, u"Абзац"},
    {u"Панель инструментов",
     u"Закрыть все окна",
     u"По умолчанию",
     u"Обновить",
     Separator,
     u"Программа",
     Separator,
     u"Настройка...",
     Separator,
     u"Внутренний буфер обмена",
     u"Виртуальная клавиатура",
     u"Буфер обмена",
     u"Редактор стилей меню",
     u"Транслитератор",
     Separator,
     u"Справка",
     u"О программе...",
     u"О системе...",
     u"Подсказка дня...",
     Separator,
     u"История версий",
     u"Лицензия",
     u"Редактор логов",
     Separator,
     u"Написать письмо...",
     u"Перейти на сайт...",
     u"Обновление..."},
};

// Tab captions, at index n - 1 for list n.
const char16_t *const Tabs[ToolBarPage::Lists] = {u"Tool Bar - Файл", u"Tool Bar - Правка", u"Tool Bar - Формат",
                                                  u"Tool Bar - Вид, Утилиты, Справка"};

// "Обновление...": the last entry of list 4.
constexpr int UpdateList = 4;
// Counted from 1 with separators included: list 4 has 27 entries, and entry(4, 27) reads row 26 of
// that list.
constexpr int UpdateEntry = 27;

bool ticked(const QListWidgetItem *item)
{
    return item->checkState() == Qt::Checked;
}

void tick(QListWidgetItem *item, bool on)
{
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

ToolBarPage::ToolBarPage(AppContext &context) : SettingsPage(context, SettingsNodes::ToolBar)
{
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("ToolBarTabs"));
    layout->addWidget(tabs);
    for (int n = 1; n <= Lists; ++n) {
        // No parent here; addTab below reparents the list into the tab widget.
        auto *list = new QListWidget;
        list->setObjectName(QStringLiteral("CheckListBox%1").arg(n));
        list->setToolTip(QStringLiteral("Выберите нужные пункты..."));
        m_lists[n - 1] = list;
        tabs->addTab(list, QString::fromUtf16(Tabs[n - 1]));
        for (int k = 1; k <= int(Entries[n - 1].size()); ++k) {
            auto *item = new QListWidgetItem(QString::fromUtf16(Entries[n - 1][k - 1]), list);
            // There is no ItemIsEditable flag, so captions stay fixed and the check state is the
            // item's only setting.
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const Keys::Bool key = Keys::toolBarButton(n, k);
            tick(item, key.pageDef);
            // The closures are load, save and reset, in that order, each capturing the item
            // pointer and the key by value; a key missing from the file loads as the page default.
            bindCustom([item, key](const IniFile &ini) { tick(item, ini.read(key, key.pageDef)); },
                       [item, key](IniFile &ini) { ini.write(key, ticked(item)); },
                       [item, key] { tick(item, key.pageDef); });
        }
    }
}

QListWidgetItem *ToolBarPage::entry(int list, int k) const
{
    // A bad list gives null, and a bad k gives null through QListWidget::item.
    if (list < 1 || list > Lists)
        return nullptr;
    return m_lists[list - 1]->item(k - 1);
}

int ToolBarPage::entryCount(int list) const
{
    // A bad list counts as empty, so loops over it run zero times.
    return list >= 1 && list <= Lists ? m_lists[list - 1]->count() : 0;
}

bool ToolBarPage::updateTicked() const
{
    // A missing entry counts as not ticked.
    const QListWidgetItem *update = entry(UpdateList, UpdateEntry);
    return update && ticked(update);
}

void ToolBarPage::applyAccepted()
{
    // Without a registry the loop is skipped, but the expert-mode warning below can still show.
    CommandRegistry *commands = m_context.commands;
    if (commands) {
        // What was written decides, as the file now holds it.
        const IniFile ini = m_context.settings.open();
        for (int n = 1; n <= Lists; ++n) {
            for (int k = 1; k <= entryCount(n); ++k)
                commands->setToolBarEntryShown(n, k,
                                               ini.read(Keys::toolBarButton(n, k), commands->toolBarEntryShown(n, k)));
        }
    }
    // Missing options count as expert off, so the warning still shows when the update entry is
    // ticked.
    const bool expert = m_context.options && m_context.options->expert();
    if (updateTicked() && !expert)
        m_context.platform.dialogs.notify(
            MessageKind::Warning,
            QStringLiteral("Режим эксперта отключён!\rВы не сможете увидеть некоторые элементы на Tool Bar'е!"));
}

void ToolBarPage::hideUpdateOutsideExpertMode(bool expert)
{
    // This only hides the entry; nothing here shows it again when expert mode comes back.
    if (updateTicked() && !expert && m_context.commands)
        m_context.commands->setToolBarEntryShown(UpdateList, UpdateEntry, false);
}
