/*
 * Builds the user-menu page: five read-only caption rows, each with an insert button, a
 * single-selection list of CustomActionTable captions, and a check box that shows the items.
 * Choosing an action and pressing a slot's button sets that caption in the field, in the command
 * registry when there is one, and in the settings file at once. Toggling the box does the same for
 * the shown state and enables or disables the editors. The bound load step reads nothing, because
 * the widgets start from the main window's state.
 */
#include "config/settings/MenuItemsPage.h"

#include "base/AppContext.h"
#include "base/CustomActionTable.h"
#include "base/UserMenuItems.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One placeholder per slot, indexed by slot - 1.
constexpr const char16_t *kSlotHints[MenuItemsPage::Slots] = {
    u"Первая ячейка...", u"Вторая ячейка...", u"Третья ячейка...", u"Четвёртая ячейка...", u"Пятая ячейка...",
};

} // namespace

MenuItemsPage::MenuItemsPage(AppContext &context) : SettingsPage(context, SettingsNodes::MenuItems)
{
    auto *layout = new QVBoxLayout(this);
    CommandRegistry *commands = context.commands;

    QGroupBox *items = group(QStringLiteral("Пункты меню:"));
    auto *grid = new QGridLayout(items);
    for (int k = 0; k < Slots; ++k) {
        const int slot = k + 1;
        auto *caption = new QLineEdit(this);
        caption->setObjectName(Keys::Form::play(slot).name);
        caption->setReadOnly(true);
        caption->setPlaceholderText(QString::fromUtf16(kSlotHints[k]));
        // The main window's item as it is now: the field shows its caption.
        caption->setText(commands ? UserMenuItems::caption(*commands, slot) : Keys::Form::play(slot).def);
        auto *insert = new QPushButton(QStringLiteral("Вставить действие..."), this);
        insert->setObjectName(QStringLiteral("InsertAction%1").arg(slot));
        // slot is captured by value, so each button reports its own 1-based slot.
        connect(insert, &QPushButton::clicked, this, [this, slot] { insertAction(slot); });
        grid->addWidget(caption, k, 0);
        grid->addWidget(insert, k, 1);
        m_captions[k] = caption;
        m_insert[k] = insert;
    }
    layout->addWidget(items);

    auto *listLabel = new QLabel(QStringLiteral("Выбор действия:"), this);
    m_actions = new QListWidget(this);
    m_actions->setObjectName(QStringLiteral("ActionList"));
    m_actions->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows follow the order of CustomActionTable::Rows, and only their caption text is kept;
    // insertAction copies that text.
    for (const CustomActionTable::Row &row : CustomActionTable::Rows)
        m_actions->addItem(QString::fromUtf16(row.caption));
    listLabel->setBuddy(m_actions);
    layout->addWidget(listLabel);
    layout->addWidget(m_actions, 1);

    m_use = new QCheckBox(QStringLiteral("Использовать дополнительные пункты меню..."), this);
    m_use->setObjectName(Keys::Form::Play.name);
    m_use->setToolTip(
        QStringLiteral("Включить дополнительные пункты меню (после настройки желательно перезагрузить программу)..."));
    m_use->setChecked(commands ? UserMenuItems::isShown(*commands) : Keys::Form::Play.def);
    // This runs before the toggled connection exists, so the initial state enables or disables the
    // editors without writing to the file.
    enableEditors(m_use->isChecked());
    connect(m_use, &QCheckBox::toggled, this, &MenuItemsPage::setItemsShown);
    layout->addWidget(m_use);

    // The switch takes the main window's state, not the file's, at creation;
    // the reset ticks it, which writes it at once.
    bindCustom([](const IniFile &) {}, [this](IniFile &ini) { ini.write(Keys::Form::Play, m_use->isChecked()); },
               [this] { m_use->setChecked(Keys::Form::Play.pageDef); });
}

void MenuItemsPage::insertAction(int slot)
{
    // Slots outside 1..5 are ignored.
    if (slot < 1 || slot > Slots)
        return;
    QLineEdit *caption = m_captions[slot - 1];
    // An item counts as chosen only when it is both current and selected; a current item that has
    // been deselected does not count.
    if (const QListWidgetItem *chosen = m_actions->currentItem(); chosen && chosen->isSelected()) {
        caption->setText(chosen->text());
        if (CommandRegistry *commands = m_context.commands)
            UserMenuItems::setCaption(*commands, slot, chosen->text());
    }
    // Written also when nothing was chosen: the caption as it stands.
    m_context.settings.open().write(Keys::Form::play(slot), caption->text());
}

void MenuItemsPage::setItemsShown(bool on)
{
    // When called with a state the box does not have, this call only ticks the box and the
    // re-entry does the work, so it runs once. When called with the box's own state, it works at
    // once without a toggle.
    if (m_use->isChecked() != on) {
        m_use->setChecked(on); // comes back here through its signal
        return;
    }
    if (CommandRegistry *commands = m_context.commands)
        UserMenuItems::setShown(*commands, on);
    enableEditors(on);
    // Written immediately rather than at accept, opening the settings file on every call.
    m_context.settings.open().write(Keys::Form::Play, on);
}

void MenuItemsPage::enableEditors(bool on)
{
    // The check box itself stays enabled, so the items can always be switched back on.
    for (int k = 0; k < Slots; ++k) {
        m_captions[k]->setEnabled(on);
        m_insert[k]->setEnabled(on);
    }
    m_actions->setEnabled(on);
}
