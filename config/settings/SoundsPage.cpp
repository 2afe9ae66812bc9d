/*
 * Builds the sounds page with two sounds, typing and exit, each a checkbox, a path field and a
 * browse button bound to their ini keys through the page's bind helpers. Each Sound holds pointers
 * to its widgets and its shipped path, and the lambdas capture it by value. Ticking a box, and
 * preparing an accept, checks that the file exists; a missing file brings a warning and unticks
 * the box. The getters answer from the widgets as they are now.
 */
#include "config/settings/SoundsPage.h"

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNotFound =
    QStringLiteral("Звук не найден!\rВозможно файл удалён, испорчен или переименован!\r\r"
                   "Отключите настройку \"Настройка... => Звуки\"\rи обратитесь к разработчику...");

} // namespace

SoundsPage::SoundsPage(AppContext &context) : SettingsPage(context, SettingsNodes::Sounds)
{
    auto *layout = new QVBoxLayout(this);
    QGroupBox *sounds = group(QStringLiteral("Звуки:"));
    auto *grid = new QGridLayout(sounds);
    // Each sound takes three grid rows (box, caption, then path with browse), so the exit sound
    // starts at row 3.
    m_click = addSound(Keys::Form::SoundClick, Keys::Form::SoundClickFile,
                       QStringLiteral("Воспроизводить звук при наборе текста"),
                       m_context.folder.path(QStringLiteral("Sound/Click.wav")), grid, 0);
    m_exit = addSound(Keys::Form::SoundExit, Keys::Form::SoundExitFile,
                      QStringLiteral("Воспроизводить звук при выходе из программы"),
                      m_context.folder.path(QStringLiteral("Sound/Exit.wav")), grid, 3);
    layout->addWidget(sounds);
    QPushButton *defaults = button(QStringLiteral("SoundDefaults"), QStringLiteral("По умолчанию"),
                                   QStringLiteral("Вернуть звуки по умолчанию"));
    connect(defaults, &QPushButton::clicked, this, &SoundsPage::restoreDefaults);
    layout->addWidget(defaults, 0, Qt::AlignLeft);
    layout->addStretch();
    addAcceptButton(layout);
}

SoundsPage::Sound SoundsPage::addSound(const Keys::Bool &on, const Keys::Text &file, const QString &caption,
                                       const QString &defaultPath, QGridLayout *grid, int row)
{
    // The widgets exist before the lambdas below capture this Sound, so the copied pointers are
    // already valid.
    Sound sound{check(on.name, caption), edit(file.name, defaultPath, QStringLiteral("Путь к звуку")), defaultPath};
    QPushButton *browse =
        button(on.name + QStringLiteral("Browse"), QStringLiteral("..."), QStringLiteral("Выбрать звук"));
    connect(browse, &QPushButton::clicked, this, [this, sound] { choose(sound); });
    // Only ticking checks the file; unticking needs none. The untick done by checkExists sends
    // toggled(false), which this ignores, so no second check runs.
    connect(sound.box, &QCheckBox::toggled, this, [this, sound](bool on) {
        if (on)
            checkExists(sound);
    });
    grid->addWidget(sound.box, row, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Путь к звуку"), this), row + 1, 0, 1, 2);
    grid->addWidget(sound.path, row + 2, 0);
    grid->addWidget(browse, row + 2, 1);
    bind(sound.box, on);
    // An empty path is the shipped sound.
    bind(sound.path, file,
         {.def = [defaultPath] { return defaultPath; },
          .loaded = [defaultPath](const QString &stored) { return stored.isEmpty() ? defaultPath : stored; }});
    return sound;
}

void SoundsPage::choose(const Sound &sound)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Открыть звук:");
    request.filters = {{QStringLiteral("Звуки (*.wav)"), QStringLiteral("*.wav")}};
    request.fileName = sound.path->text();
    const FileDialogResult result = m_context.platform.dialogs.openFile(request);
    // On cancel the path stays as it was.
    if (result.accepted)
        sound.path->setText(result.fileName);
}

bool SoundsPage::checkExists(const Sound &sound)
{
    if (QFileInfo::exists(sound.path->text()))
        return true;
    m_context.platform.dialogs.message(MessageKind::Warning, kNotFound, MessageButtons::Ok);
    sound.box->setChecked(false);
    return false;
}

void SoundsPage::prepareAccept()
{
    // Checks both sounds in turn; the result is not used here, and a missing file only unticks its
    // box.
    for (const Sound &sound : {m_click, m_exit})
        checkExists(sound);
}

void SoundsPage::restoreDefaults()
{
    // The controls first go back to their defaults, then accept() runs so the defaults take effect
    // like any other accept.
    resetToDefaults();
    accept();
}

bool SoundsPage::soundClick() const
{
    return m_click.box->isChecked();
}
QString SoundsPage::soundClickFile() const
{
    return m_click.path->text();
}
bool SoundsPage::soundExit() const
{
    return m_exit.box->isChecked();
}
QString SoundsPage::soundExitFile() const
{
    return m_exit.path->text();
}
