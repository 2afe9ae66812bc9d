#include "config/settings/SettingsPage.h"

#include "base/AppContext.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

SettingsPage::SettingsPage(AppContext &context, int node) : m_context(context), m_node(node)
{
    setObjectName(QStringLiteral("Page%1").arg(node));
}

bool SettingsPage::acceptEnabled() const { return m_accept && m_accept->isEnabled(); }

void SettingsPage::setAcceptEnabled(bool enabled)
{
    if (!enabled)
        m_changed.clear();
    if (m_accept)
        m_accept->setEnabled(enabled);
}

void SettingsPage::addAcceptButton(QBoxLayout *layout)
{
    m_accept = new QPushButton(QStringLiteral("Принять"), this);
    m_accept->setObjectName(QStringLiteral("Accept%1").arg(m_node));
    m_accept->setToolTip(QStringLiteral("Принять настройки данной вкладки"));
    m_accept->setEnabled(false);
    connect(m_accept, &QPushButton::clicked, this, [this] { accept(); });
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_accept);
    layout->addLayout(row);
}

void SettingsPage::markChanged()
{
    m_changed.insert(sender());
    setAcceptEnabled(true);
}

void SettingsPage::followElsewhere(QAbstractButton *box, bool on)
{
    box->setChecked(on);
    m_changed.remove(box);
    setAcceptEnabled(!m_changed.isEmpty());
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
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

QGroupBox *SettingsPage::group(const QString &title) { return new QGroupBox(title); }

MainWindowControls *SettingsPage::mainWindow() const { return m_context.mainWindow; }
