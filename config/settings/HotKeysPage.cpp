/*
 * Builds the hot-key page as one form of ShortcutField editors per kTabs entry, placed either on a
 * top tab or on a sub-tab inside a shared top tab. Each field is handed to the base class through
 * bindCustom, so loading, saving and resetting go through Keys::hot(number), with HotKeyTable's
 * page default as the fallback. On accept, applyAccepted gives every field's code to its command's
 * action as a key sequence. acceptDefaults runs a reset and an accept with the exit-shortcut copy
 * switched off.
 */
#include "config/settings/HotKeysPage.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/HotKeyTable.h"
#include "config/ShortcutCode.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/ShortcutField.h"

#include <QFormLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Consecutive entries with a subTab share one top tab, named by the first of them. An entry
// without a subTab ends that run.
struct Tab
{
    const char16_t *caption;
    const char16_t *subTab; // nullptr: the fields sit on the tab itself
    // Command numbers are 1-based, and each field is stored at m_fields[number - 1], so every
    // number must lie in 1..107.
    std::initializer_list<int> numbers;
};

// The commands by menu, in the order the page shows them.
const Tab kTabs[] = {
    {u"Файл", nullptr, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 72, 75, 81}},
    {u"Правка", u"Закладка №1", {12, 13, 15, 17, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64}},
    {u"Правка", u"Закладка №2", {14, 16, 18, 19, 20, 21, 22, 65, 66, 67, 68, 69, 70, 71, 80, 105, 106, 107}},
    {u"Правка", u"Закладка №3", {23, 24, 25, 73, 74, 77, 78, 93, 94, 101, 102, 104}},
    {u"Формат", nullptr, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}},
    {u"Вид", nullptr, {39, 40, 41, 42, 79, 82, 87, 89, 90, 91, 95, 96, 97, 98, 99, 100}},
    {u"Утилиты", nullptr, {43, 50, 84, 86, 92, 103}},
    {u"Справка", nullptr, {44, 45, 46, 47, 48, 49, 76, 83, 85, 88}},
};

} // namespace

HotKeysPage::HotKeysPage(AppContext &context) : SettingsPage(context, SettingsNodes::HotKeys)
{
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("HotKeyTabs"));
    layout->addWidget(tabs);
    QTabWidget *subTabs = nullptr;
    for (const Tab &tab : kTabs) {
        auto *sheet = new QWidget;
        auto *form = new QFormLayout(sheet);
        for (const int number : tab.numbers) {
            auto *field = new ShortcutField(sheet);
            field->setObjectName(HotKeyTable::key(number));
            form->addRow(HotKeyTable::caption(number) + QLatin1Char(':'), field);
            m_fields[number - 1] = field;
            const int pageDefault = HotKeyTable::pageDefault(number);
            const Keys::Shortcut key = Keys::hot(number);
            // The field starts at the page default before any file is read, and the load callback
            // reads with the same default, so a missing key leaves it there.
            field->setCode(pageDefault);
            // The three callbacks are load (stored code or default), save (the field's code) and
            // reset (the page default).
            bindCustom([field, key, pageDefault](const IniFile &ini) { field->setCode(ini.read(key, pageDefault)); },
                       [field, key](IniFile &ini) { ini.write(key, field->code()); },
                       [field, pageDefault] { field->setCode(pageDefault); });
            connect(field, &ShortcutField::codeEdited, this, &HotKeysPage::markChanged);
        }
        if (!tab.subTab) {
            tabs->addTab(sheet, QString::fromUtf16(tab.caption));
            // A plain tab closes any run of sub-tabs, so a later subTab entry opens a new nested
            // widget.
            subTabs = nullptr;
            continue;
        }
        // At the first entry of a run, the nested widget becomes a top tab under that entry's
        // caption. The captions of the entries that follow are not used.
        if (!subTabs) {
            subTabs = new QTabWidget;
            tabs->addTab(subTabs, QString::fromUtf16(tab.caption));
        }
        subTabs->addTab(sheet, QString::fromUtf16(tab.subTab));
    }
}

void HotKeysPage::applyAccepted()
{
    CommandRegistry *commands = m_context.commands;
    if (!commands)
        return;
    // Numbers for which hotRow gives no row get no action assigned.
    for (int n = 1; n <= HotKeyTable::Count; ++n) {
        if (const CommandTable::Row *row = CommandTable::hotRow(n))
            commands->action(CommandTable::idOf(*row))->setShortcut(ShortcutCode::toKeySequence(field(n)->code()));
    }
    // The window submenu's "Выход" shows the shortcut of the File menu's.
    if (m_copyExitShortcut)
        commands->action("N216")->setShortcut(commands->action("N16")->shortcut());
}

// The flag is restored after accept, so later accepts copy the exit shortcut again.
void HotKeysPage::acceptDefaults()
{
    resetToDefaults();
    m_copyExitShortcut = false;
    accept();
    m_copyExitShortcut = true;
}
