/*
 * Lists the *.lxs files of the program folder's Skins directory, applies the chosen one to the
 * shared menu style and shows its info, and opens it in the style editor behind a password check.
 * m_applying is raised around changes the code makes to the list and the check boxes, so their
 * signals neither enable Apply and Remember nor write the style back. The remembered row is stored
 * in [Form] Menu. The constructor installs a callback on menuStyles so that the editor's saves
 * relist and reapply the styles, and the destructor removes it.
 */
#include "config/settings/MenuStylePage.h"

#include "base/AppContext.h"
#include "base/LiveOptions.h"
#include "base/StyleEditorControls.h"
#include "config/IniFile.h"
#include "config/StyleFile.h"
#include "config/settings/SettingsNodes.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This is the password field's initial text. m_passwordPrompt tracks whether the field still shows
// it, so the prompt is never sent as a password.
const QString PasswordPrompt = QStringLiteral("Введите пароль и запустите редактор...");
const QString WrongPassword = QStringLiteral("Пароль на открытие стиля не совпадает с введёным!");
const QString EditorLogLine = QStringLiteral("Запуск редактора стилей меню");

// Clicking the password field takes its prompt away.
class PromptClearer : public QObject
{
public:
    // Parented to the field, so the filter is destroyed with it. prompt points at the page's own
    // flag.
    PromptClearer(QLineEdit *field, bool *prompt) : QObject(field), m_field(field), m_prompt(prompt) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Every press clears the field, not just the first one, so clicking on a typed password
        // wipes it as well.
        if (event->type() == QEvent::MouseButtonPress) {
            m_field->clear();
            *m_prompt = false;
        }
        // Returning false lets the press still reach the field, which places the cursor.
        return false;
    }

private:
    QLineEdit *m_field;
    bool *m_prompt;
};

} // namespace

MenuStylePage::MenuStylePage(AppContext &context) : SettingsPage(context, SettingsNodes::ViewMenu)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *styles = group(QStringLiteral("Вид меню:"));
    auto *stylesLayout = new QVBoxLayout(styles);
    QPushButton *search = button(QStringLiteral("StyleSearch"), QStringLiteral("Поиск..."),
                                 QStringLiteral("Заново найти все стили меню (в папке Skins)"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("StyleList"));
    m_list->setToolTip(QStringLiteral("Выберите стиль и нажмите \"Применить\""));
    m_gradient = new QCheckBox(QStringLiteral("Использовать градиент..."), this);
    m_gradient->setObjectName(QStringLiteral("StyleGradient"));
    m_flat = new QCheckBox(QStringLiteral("Использовать плоское меню..."), this);
    m_flat->setObjectName(QStringLiteral("StyleFlatMenu"));
    stylesLayout->addWidget(search);
    stylesLayout->addWidget(m_list);
    stylesLayout->addWidget(m_gradient);
    stylesLayout->addWidget(m_flat);

    QGroupBox *info = group(QStringLiteral("Информация о стиле:"));
    auto *infoLayout = new QFormLayout(info);
    const char16_t *labels[] = {u"Название стиля:", u"Версия стиля:", u"Автор стиля:", u"Дата создания:", u"О стиле:"};
    for (int k = 0; k < 5; ++k) {
        m_info[k] = new QLineEdit(this);
        m_info[k]->setObjectName(QStringLiteral("StyleInfo%1").arg(k + 1));
        m_info[k]->setReadOnly(true);
        infoLayout->addRow(QString::fromUtf16(labels[k]), m_info[k]);
    }

    QGroupBox *panel = group(QStringLiteral("Панель управления:"));
    auto *panelLayout = new QVBoxLayout(panel);
    m_apply = button(QStringLiteral("StyleApply"), QStringLiteral("Применить"));
    QPushButton *launch = button(QStringLiteral("StyleEditorStart"), QStringLiteral("Запуск редактора стилей..."));
    m_remember = button(QStringLiteral("StyleRemember"), QStringLiteral("Запомнить"));
    QPushButton *refreshButton = button(QStringLiteral("StyleRefresh"), QStringLiteral("Обновить"));
    QPushButton *open = button(QStringLiteral("StyleEditorOpen"), QStringLiteral("Запустить редактор стилей..."));
    m_password = new QLineEdit(PasswordPrompt, this);
    m_password->setObjectName(QStringLiteral("StylePassword"));
    m_password->installEventFilter(new PromptClearer(m_password, &m_passwordPrompt));
    for (QWidget *w : std::initializer_list<QWidget *>{m_apply, launch, m_remember, refreshButton, open, m_password})
        panelLayout->addWidget(w);
    // Both buttons stay off until the user picks a row. applySelected turns Apply off again, and
    // remember turns Remember off.
    m_apply->setEnabled(false);
    m_remember->setEnabled(false);

    auto *columns = new QHBoxLayout;
    auto *right = new QVBoxLayout;
    right->addWidget(info);
    right->addWidget(panel);
    columns->addWidget(styles, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    connect(search, &QPushButton::clicked, this, &MenuStylePage::listStyles);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        // Row changes made by listStyles and load happen under m_applying, so only the user's
        // picks enable the buttons.
        if (m_applying)
            return;
        m_apply->setEnabled(true);
        m_remember->setEnabled(true);
    });
    connect(m_gradient, &QCheckBox::toggled, this, &MenuStylePage::flagsChanged);
    connect(m_flat, &QCheckBox::toggled, this, &MenuStylePage::flagsChanged);
    connect(m_apply, &QPushButton::clicked, this, &MenuStylePage::applySelected);
    connect(refreshButton, &QPushButton::clicked, this, &MenuStylePage::refresh);
    connect(m_remember, &QPushButton::clicked, this, &MenuStylePage::remember);
    connect(launch, &QPushButton::clicked, this, [this] {
        m_context.log.appendLogLine(EditorLogLine);
        if (StyleEditorControls *editor = m_context.styleEditor)
            editor->showEditor(m_context.options ? m_context.options->transparency() : 255);
    });
    connect(open, &QPushButton::clicked, this, &MenuStylePage::openInEditor);
    connect(m_password, &QLineEdit::returnPressed, this, &MenuStylePage::openInEditor);
    // Typing also ends the prompt state, so a password entered without a click is still sent.
    connect(m_password, &QLineEdit::textEdited, this, [this] { m_passwordPrompt = false; });

    // The style editor wrote a style: the list and the menus follow.
    m_context.menuStyles.styleFilesChanged = [this] {
        listStyles();
        applySelected();
    };
}

MenuStylePage::~MenuStylePage()
{
    m_context.menuStyles.styleFilesChanged = nullptr;
}

void MenuStylePage::load(const IniFile &ini)
{
    listStyles();
    // An index out of range selects nothing, and applyStyle then finds no item and returns. For
    // example, Menu = 3 with two files leaves the list unselected and the style unchanged.
    const int remembered = ini.read(Keys::Form::Menu);
    m_applying = true;
    if (remembered >= 0 && remembered < m_list->count())
        m_list->setCurrentRow(remembered);
    m_applying = false;
    applyStyle(remembered);
}

QString MenuStylePage::styleFile(int index) const
{
    // A negative index, or one at or beyond the count, gives no item and so an empty path.
    const QListWidgetItem *item = index >= 0 ? m_list->item(index) : nullptr;
    return item ? m_context.folder.path(QStringLiteral("Skins/") + item->text()) : QString();
}

int MenuStylePage::selectedIndex() const
{
    return m_list->currentRow();
}

void MenuStylePage::listStyles()
{
    // The row is kept by position, so after a relist it points at whichever file now sorts there.
    const int kept = selectedIndex();
    m_applying = true;
    m_list->clear();
    // Sorted by name, as the other desktop's folders list them.
    const QDir skins(m_context.folder.path(QStringLiteral("Skins")));
    // Only plain files matching *.lxs are listed, ordered by name without regard to case.
    m_list->addItems(skins.entryList({QStringLiteral("*.lxs")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    if (kept >= 0 && kept < m_list->count())
        m_list->setCurrentRow(kept);
    m_applying = false;
}

void MenuStylePage::applySelected()
{
    applyStyle(selectedIndex());
    // Apply goes off even when nothing was applied, and stays off until the user's next row
    // change.
    m_apply->setEnabled(false);
}

void MenuStylePage::refresh()
{
    // With no selection, the first row is picked outside m_applying, which enables Apply and
    // Remember. applySelected then turns Apply off, leaving Remember on.
    if (selectedIndex() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    applySelected();
    m_context.menuStyles.refreshFollowers();
}

void MenuStylePage::remember()
{
    {
        IniFile ini = m_context.settings.open();
        ini.write(Keys::Form::Menu, selectedIndex());
    }
    m_remember->setEnabled(false);
}

void MenuStylePage::applyStyle(int index)
{
    const QString path = styleFile(index);
    if (path.isEmpty())
        return;
    const StyleFile::Read read = StyleFile::read(path);
    if (!read.ok) {
        m_context.platform.dialogs.notify(MessageKind::Error, read.error);
        return;
    }
    const IniFile text = IniFile::fromText(read.plain);
    // Starting from the current style means any field the file does not set keeps its value. A
    // read failure shows an error and leaves both the style and the info untouched.
    MenuStyle style = m_context.menuStyles.current();
    StyleFile::readColoursAndFlags(text, style);
    StyleInfo info;
    StyleFile::readInfo(text, info);
    m_context.menuStyles.setCurrent(style);
    // The boxes are set under m_applying, so flagsChanged does not write the same values back.
    m_applying = true;
    m_gradient->setChecked(style.gradient);
    m_flat->setChecked(style.flatMenu);
    m_applying = false;
    fillInfo(info);
}

void MenuStylePage::flagsChanged()
{
    // Only the user's toggles reach here. They change gradient and flatMenu in the shared style
    // and write nothing to the file.
    if (m_applying)
        return;
    MenuStyle style = m_context.menuStyles.current();
    style.gradient = m_gradient->isChecked();
    style.flatMenu = m_flat->isChecked();
    m_context.menuStyles.setCurrent(style);
}

void MenuStylePage::fillInfo(const StyleInfo &info)
{
    const QString *texts[] = {&info.name, &info.version, &info.author, &info.date, &info.about};
    for (int k = 0; k < 5; ++k)
        m_info[k]->setText(*texts[k]);
}

void MenuStylePage::openInEditor()
{
    StyleEditorControls *editor = m_context.styleEditor;
    if (!editor)
        return;
    if (editor->styleModified()) {
        const MessageAnswer answer = m_context.platform.dialogs.message(
            MessageKind::Warning, QStringLiteral("Стиль в редакторе стилей меню был изменён!\r\rСохранить изменения?"),
            MessageButtons::YesNoCancel);
        // Yes saves and continues, No discards and continues, and any other answer such as Cancel
        // stops here.
        if (answer == MessageAnswer::Yes)
            editor->saveStyle();
        else if (answer != MessageAnswer::No)
            return;
    }
    if (selectedIndex() < 0 && m_list->count() > 0)
        m_list->setCurrentRow(0);
    const QString path = styleFile(selectedIndex());
    if (path.isEmpty())
        return;
    // While the prompt is showing, an empty password is sent instead of the prompt text.
    const QString password = m_passwordPrompt ? QString() : m_password->text();
    // The editor gets the password before the check. On a mismatch it is cleared again, and
    // nothing is opened or logged.
    editor->setPasswordText(password);
    const StyleFile::Read read = StyleFile::read(path);
    if (!read.ok) {
        m_context.platform.dialogs.notify(MessageKind::Error, read.error);
        return;
    }
    if (!StyleFile::passwordMatches(read.plain, password)) {
        m_context.platform.dialogs.notify(MessageKind::Warning, WrongPassword);
        editor->setPasswordText(QString());
        return;
    }
    editor->takeStyle(path, read.plain);
    editor->showEditor(m_context.options ? m_context.options->transparency() : 255);
    m_context.log.appendLogLine(EditorLogLine);
}

void MenuStylePage::resetMenuStyle()
{
    // With no style files, applySelected applies nothing and remember stores -1, because the
    // cleared list has no current row.
    listStyles();
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    applySelected();
    remember();
}
