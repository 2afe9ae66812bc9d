/*
 * Base class for one settings page. It builds named controls whose change signals call
 * markChanged(), which records the sender in m_changed and enables the page's "Принять". It also
 * keeps a list of bindings, each holding read, write and reset closures for one key, and load,
 * accept and reset walk that list in the order it was built. accept() runs prepareAccept(), writes
 * every binding through one IniFile and destroys it, then runs applyAccepted() and disables the
 * button, which also empties m_changed. followElsewhere() takes a box off the pending set, so a
 * change made and applied outside the page does not keep "Принять" enabled.
 */
#include "config/settings/SettingsPage.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "config/IniFile.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

SettingsPage::SettingsPage(AppContext &context, int node) : m_context(context), m_node(node)
{
    // Pages are given the object name "Page<node>", so page 4 is "Page4".
    setObjectName(QStringLiteral("Page%1").arg(node));
}

bool SettingsPage::acceptEnabled() const
{
    // A page that never called addAcceptButton() reports false here, even while m_changed holds
    // entries.
    return m_accept && m_accept->isEnabled();
}

void SettingsPage::setAcceptEnabled(bool enabled)
{
    // Disabling means nothing is pending, so the set is emptied; otherwise a later
    // followElsewhere() would count changes that were already accepted.
    if (!enabled)
        m_changed.clear();
    // Pages without their own button still track changes in m_changed.
    if (m_accept)
        m_accept->setEnabled(enabled);
}

void SettingsPage::addAcceptButton(QBoxLayout *layout)
{
    m_accept = new QPushButton(QStringLiteral("Принять"), this);
    m_accept->setObjectName(QStringLiteral("Accept%1").arg(m_node));
    m_accept->setToolTip(QStringLiteral("Принять настройки данной вкладки"));
    // The button starts disabled; the first markChanged() enables it.
    m_accept->setEnabled(false);
    // Goes through the virtual accept(), so a subclass override runs when the button is clicked.
    connect(m_accept, &QPushButton::clicked, this, [this] { accept(); });
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_accept);
    layout->addLayout(row);
}

void SettingsPage::markChanged()
{
    // sender() is null when this is called directly rather than from a signal; that null entry
    // stays until accept or disable clears the set, so followElsewhere() keeps the button enabled
    // meanwhile.
    m_changed.insert(sender());
    setAcceptEnabled(true);
}

void SettingsPage::followElsewhere(QAbstractButton *box, bool on)
{
    // setChecked() emits toggled only when the state changes, which runs markChanged() and inserts
    // the box; the removal must come after it to undo that insertion.
    box->setChecked(on);
    m_changed.remove(box);
    // For example, pending {box} becomes empty and disables "Принять", while pending {box, spin}
    // becomes {spin} and stays enabled.
    setAcceptEnabled(!m_changed.isEmpty());
}

void SettingsPage::shareSwitchWith(QAbstractButton *box, const char *id)
{
    CommandRegistry *commands = m_context.commands;
    // Without a command registry, the box is left unlinked.
    if (!commands)
        return;
    QAction *item = commands->action(QLatin1String(id));
    // QAction::setChecked emits toggled, not triggered, so a tick from the box does not loop back
    // into followElsewhere().
    connect(box, &QAbstractButton::toggled, item, &QAction::setChecked);
    // Only a user activation of the item (triggered) makes the box follow it as a state applied
    // elsewhere.
    connect(item, &QAction::triggered, this, [this, box](bool on) { followElsewhere(box, on); });
}

QCheckBox *SettingsPage::check(const QString &name, const QString &caption, const QString &hint)
{
    auto *box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setToolTip(hint);
    connect(box, &QCheckBox::toggled, this, &SettingsPage::markChanged);
    return box;
}

QRadioButton *SettingsPage::radio(const QString &name, const QString &caption, const QString &hint)
{
    auto *button = new QRadioButton(caption, this);
    button->setObjectName(name);
    button->setToolTip(hint);
    connect(button, &QRadioButton::toggled, this, &SettingsPage::markChanged);
    return button;
}

QSpinBox *SettingsPage::spin(const QString &name, int min, int max, int value, const QString &hint)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setValue(value);
    box->setToolTip(hint);
    // The width fits the widest number plus a 60-pixel allowance; with max 255 it is the pixel
    // advance of "255" + 60.
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString::number(max)) + 60);
    connect(box, &QSpinBox::valueChanged, this, &SettingsPage::markChanged);
    return box;
}

QLineEdit *SettingsPage::edit(const QString &name, const QString &text, const QString &hint)
{
    auto *field = new QLineEdit(text, this);
    field->setObjectName(name);
    field->setToolTip(hint);
    connect(field, &QLineEdit::textChanged, this, &SettingsPage::markChanged);
    return field;
}

QPushButton *SettingsPage::button(const QString &name, const QString &caption, const QString &hint)
{
    // Plain buttons are not connected to markChanged(), so pressing one does not enable "Принять"
    // by itself.
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

QCheckBox *SettingsPage::check(const Keys::Bool &key, const QString &caption, const QString &hint)
{
    QCheckBox *box = check(key.name, caption, hint);
    // When the default is on, this emits toggled, so the box lands in m_changed;
    // SettingsWindow::startUp() later disables every page, which clears it.
    box->setChecked(key.pageDef);
    return box;
}

QRadioButton *SettingsPage::radio(const Keys::Bool &key, const QString &caption, const QString &hint)
{
    QRadioButton *choice = radio(key.name, caption, hint);
    // A default of off is left alone rather than unchecking, so another choice of the same group
    // can keep its check.
    if (key.pageDef)
        choice->setChecked(true);
    return choice;
}

QSpinBox *SettingsPage::spin(const Keys::Integer &key, const QString &hint)
{
    // The spin box takes its range and initial value from the key.
    return spin(key.name, key.min, key.max, key.pageDef, hint);
}

QLineEdit *SettingsPage::edit(const Keys::Text &key, const QString &hint)
{
    return edit(key.name, key.pageDef, hint);
}

QGroupBox *SettingsPage::group(const QString &title)
{
    // The box is created without a parent; it gets one when the caller adds it to a layout.
    return new QGroupBox(title);
}

MainWindowControls *SettingsPage::mainWindow() const
{
    return m_context.mainWindow;
}

void SettingsPage::accept()
{
    // With no bindings there is no prepare, no write, no apply, and the button state is left as it
    // was.
    if (m_bindings.empty())
        return;
    prepareAccept();
    {
        // The IniFile lives only for this block, so it is destroyed before applyAccepted() runs.
        IniFile ini = m_context.settings.open();
        for (const Binding &binding : m_bindings)
            binding.write(ini);
    }
    applyAccepted();
    // This also empties m_changed.
    setAcceptEnabled(false);
}

void SettingsPage::resetToDefaults()
{
    // Resetting only sets controls, whose signals mark changes; nothing is written until the page
    // is accepted.
    for (const Binding &binding : m_bindings)
        binding.reset();
}

void SettingsPage::loadBound(const IniFile &ini, Load which)
{
    // First pass handles value bindings (spin boxes, sliders, texts, custom), second pass handles
    // switches; within a pass, binding order is kept.
    for (const bool values : {true, false}) {
        for (const Binding &binding : m_bindings) {
            // Bindings registered as Load::Apart are skipped by load() and read only when the page
            // calls loadBound(ini, Load::Apart).
            if (binding.isValue == values && binding.load == which)
                binding.read(ini);
        }
    }
}

void SettingsPage::bind(QCheckBox *box, const Keys::Bool &key)
{
    // Check boxes are switches (isValue false), so they load in the second pass.
    m_bindings.push_back(
        {false, Load::WithPage, [box, key](const IniFile &ini) { box->setChecked(ini.read(key, key.pageDef)); },
         [box, key](IniFile &ini) { ini.write(key, box->isChecked()); }, [box, key] { box->setChecked(key.pageDef); }});
}

void SettingsPage::bind(QRadioButton *choice, const Keys::Bool &key)
{
    // A stored off never unchecks the choice, so in a group the last one stored as on ends
    // checked.
    auto choose = [choice](bool on) {
        if (on)
            choice->setChecked(true);
    };
    m_bindings.push_back(
        {false, Load::WithPage, [choose, key](const IniFile &ini) { choose(ini.read(key, key.pageDef)); },
         [choice, key](IniFile &ini) { ini.write(key, choice->isChecked()); }, [choose, key] { choose(key.pageDef); }});
}

void SettingsPage::bind(QSpinBox *box, const Keys::Integer &key)
{
    m_bindings.push_back(
        {true, Load::WithPage, [box, key](const IniFile &ini) { box->setValue(ini.read(key, key.pageDef)); },
         [box, key](IniFile &ini) { ini.write(key, box->value()); }, [box, key] { box->setValue(key.pageDef); }});
}

// Only slider bindings can be read apart from the page load without going through TextRules.
void SettingsPage::bind(QSlider *slider, const Keys::Integer &key, Load load)
{
    m_bindings.push_back({true, load,
                          [slider, key](const IniFile &ini) { slider->setValue(ini.read(key, key.pageDef)); },
                          [slider, key](IniFile &ini) { ini.write(key, slider->value()); },
                          [slider, key] { slider->setValue(key.pageDef); }});
}

void SettingsPage::bindCustom(std::function<void(const IniFile &)> read, std::function<void(IniFile &)> write,
                              std::function<void()> reset)
{
    // Custom bindings count as values, so they load in the first pass and always with the page.
    m_bindings.push_back({true, Load::WithPage, std::move(read), std::move(write), std::move(reset)});
}

void SettingsPage::bind(QLineEdit *field, const Keys::Text &key)
{
    // Empty rules: no run-time default, no conversions, loaded with the page.
    bind(field, key, TextRules());
}

void SettingsPage::bind(QLineEdit *field, const Keys::Text &key, TextRules rules)
{
    // The default is recomputed on every read and reset, so a run-time default reflects state at
    // that moment.
    auto def = [key, rules] { return rules.def ? rules.def() : key.pageDef; };
    m_bindings.push_back({true, rules.load,
                          [field, key, rules, def](const IniFile &ini) {
                              const QString stored = ini.read(key, def());
                              // The conversion applies after the read, so a default from def()
                              // passes through rules.loaded as well.
                              field->setText(rules.loaded ? rules.loaded(stored) : stored);
                          },
                          [field, key, rules](IniFile &ini) {
                              // Only the written form reaches the file; the field keeps showing
                              // its own text.
                              ini.write(key, rules.written ? rules.written(field->text()) : field->text());
                          },
                          [field, def] { field->setText(def()); }});
}
