/*
 * Builds the "Документ - Сохранение" page: the autosave switch and its period, the MS Word naming
 * rule, and three quick-save folders, each with a button that restores the default. The widgets
 * are bound to their ini keys. The folders use Load::Apart and are loaded later by loadFolders().
 * Before accepting, prepareAccept() rewrites each folder field into its stored form. After
 * accepting, applyAccepted() sets or stops the main window's autosave timer.
 */
#include "config/settings/SavingPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Pairs a folder's ini key with the caption shown above its field.
struct FolderField
{
    const Keys::Text *key;
    const char16_t *caption;
};
// The order sets the indices of m_folders: 0 is the quick-save folder, 1 the clipboard folder and
// 2 the transliteration folder, as the getters below expect.
constexpr FolderField kFolders[3] = {
    {&Keys::Form::QuickSaveDir, u"Путь для быстрого сохранения файлов:"},
    {&Keys::Form::BuferSaveDir, u"Путь для быстрого сохранения слепков стандартного буфера обмена:"},
    {&Keys::Form::TransSaveDir, u"Путь для быстрого сохранения транслита:"},
};

} // namespace

SavingPage::SavingPage(AppContext &context) : SettingsPage(context, SettingsNodes::DocumentSaving)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *autoSave = group(QStringLiteral("Автосохранение:"));
    auto *autoLayout = new QGridLayout(autoSave);
    m_autoSave = check(Keys::Form::AutoSave, QStringLiteral("Использовать автосохранение..."),
                       QStringLiteral("Автоматически сохранять документ через заданное время"));
    m_minutes = spin(Keys::Form::AutoSaveMin, QStringLiteral("Минуты"));
    m_seconds = spin(Keys::Form::AutoSaveInt, QStringLiteral("Секунды"));
    // The spin boxes start disabled and follow the checkbox through toggled, which also fires when
    // a bound value is loaded.
    m_minutes->setEnabled(false);
    m_seconds->setEnabled(false);
    connect(m_autoSave, &QCheckBox::toggled, this, [this](bool on) {
        m_minutes->setEnabled(on);
        m_seconds->setEnabled(on);
    });
    autoLayout->addWidget(m_autoSave, 0, 0, 1, 5);
    autoLayout->addWidget(new QLabel(QStringLiteral("Автоматическое сохранение через:"), this), 1, 0);
    autoLayout->addWidget(m_minutes, 1, 1);
    autoLayout->addWidget(new QLabel(QStringLiteral("минут и"), this), 1, 2);
    autoLayout->addWidget(m_seconds, 1, 3);
    autoLayout->addWidget(new QLabel(QStringLiteral("секунд"), this), 1, 4);
    autoLayout->setColumnStretch(5, 1);
    layout->addWidget(autoSave);

    QGroupBox *document = group(QStringLiteral("Сохранение документа:"));
    m_msWord = check(Keys::Form::MSWord, QStringLiteral("Принцип MS Word'а"),
                     QStringLiteral("Предлагать имя нового файла по первой строке текста"));
    // Unlike the other settings, this one reaches the main window at once, without waiting for
    // "Принять".
    connect(m_msWord, &QCheckBox::toggled, this, [this](bool on) {
        if (MainWindowControls *main = mainWindow())
            main->setMsWord(on);
    });
    (new QVBoxLayout(document))->addWidget(m_msWord);
    layout->addWidget(document);

    QGroupBox *quick = group(QStringLiteral("Быстрое сохранение:"));
    auto *quickLayout = new QGridLayout(quick);
    for (int k = 0; k < 3; ++k) {
        // Each field's object name is its key's name, and its reset button's name adds "Default".
        m_folders[k] = edit(kFolders[k].key->name, defaultFolder(), QStringLiteral("Введите путь к нужной директории"));
        QPushButton *reset =
            button(kFolders[k].key->name + QStringLiteral("Default"), QStringLiteral("Вставить папку по умолчанию"),
                   QStringLiteral("Вставить папку \"Quick Save\" программы"));
        // k is captured by value, so each button resets only its own field.
        connect(reset, &QPushButton::clicked, this, [this, k] { m_folders[k]->setText(defaultFolder()); });
        // Each folder takes two rows, caption then field: k = 2 uses rows 4 and 5.
        quickLayout->addWidget(new QLabel(QString::fromUtf16(kFolders[k].caption), this), 2 * k, 0, 1, 2);
        quickLayout->addWidget(m_folders[k], 2 * k + 1, 0);
        quickLayout->addWidget(reset, 2 * k + 1, 1);
    }
    layout->addWidget(quick);
    layout->addStretch();
    addAcceptButton(layout);

    bind(m_msWord, Keys::Form::MSWord);
    bind(m_autoSave, Keys::Form::AutoSave);
    bind(m_minutes, Keys::Form::AutoSaveMin);
    bind(m_seconds, Keys::Form::AutoSaveInt);
    for (int k = 0; k < 3; ++k)
        bind(m_folders[k], *kFolders[k].key, {.def = [this] { return defaultFolder(); }, .load = Load::Apart});
}

QString SavingPage::defaultFolder() const
{
    // The "Quick Save/" folder inside the program's folder.
    return m_context.folder.path(QStringLiteral("Quick Save/"));
}

void SavingPage::loadFolders(const IniFile &ini)
{
    loadBound(ini, Load::Apart);
}

void SavingPage::prepareAccept()
{
    // Only fields whose text differs from the stored form are rewritten.
    for (QLineEdit *field : m_folders) {
        const QString stored = folder(field);
        if (field->text() != stored)
            field->setText(stored);
    }
}

void SavingPage::applyAccepted()
{
    if (MainWindowControls *main = mainWindow()) {
        // The main window's timer number 2 is the one used for autosave.
        QTimer *timer = main->timer(2);
        // The period in milliseconds: 1 minute and 30 seconds gives 30 * 1000 + 1 * 60000 = 90000.
        const int period = autoSaveSeconds() * 1000 + autoSaveMinutes() * 60000;
        if (autoSave())
            timer->setInterval(period);
        // A timer without a period would save on every turn of the event
        // loop; a timer with no period must never fire.
        if (!autoSave() || period == 0)
            timer->stop();
    }
}

QString SavingPage::folder(const QLineEdit *field) const
{
    // The field text in its stored form, with defaultFolder() passed as the fallback.
    return SettingsRules::storedFolder(field->text(), defaultFolder());
}

bool SavingPage::msWord() const
{
    return m_msWord->isChecked();
}
bool SavingPage::autoSave() const
{
    return m_autoSave->isChecked();
}
int SavingPage::autoSaveMinutes() const
{
    return m_minutes->value();
}
int SavingPage::autoSaveSeconds() const
{
    return m_seconds->value();
}
QString SavingPage::quickSaveDir() const
{
    // Index 0 of kFolders, the QuickSaveDir key.
    return folder(m_folders[0]);
}
QString SavingPage::buferSaveDir() const
{
    return folder(m_folders[1]);
}
QString SavingPage::transSaveDir() const
{
    return folder(m_folders[2]);
}
