/*
 * Builds the "Пользователь - Добавить" page: a notice that the page is still being built, plus a
 * hidden password group bound to the keys of the password file. On construction, load() copies the
 * stored keys into the widgets, and applyEnable() greys out every control except the enable box
 * and the two buttons. The group's "Сбросить" and "Принять" buttons start disabled and are
 * switched on only by user clicks on the two connected checkboxes. acceptPassword() checks the
 * password, prepares the file and writes all six keys in one commit. resetPassword() restores the
 * defaults and then goes through acceptPassword().
 */
#include "config/settings/PasswordPage.h"

#include "base/AppContext.h"
#include "config/IniFile.h"
#include "config/PasswordFile.h"
#include "config/settings/SettingsNodes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Maximum length of the user name and password fields; the hint field is not limited by it.
constexpr int kFieldLength = 35;

// The default maxLength of 32767 is QLineEdit's own default, so the hint field keeps Qt's usual
// limit.
QLineEdit *field(QWidget *parent, const char *name, const QString &hint, int maxLength = 32767)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(hint);
    edit->setMaxLength(maxLength);
    return edit;
}

void setTextColour(QLineEdit *edit, const QColor &colour)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
}

} // namespace

// An empty filePath falls back to PasswordFile::path(), so callers can pass another file in its
// place.
PasswordPage::PasswordPage(AppContext &context, QString filePath)
    : TextPage(context, SettingsNodes::UserAdd, QStringLiteral("Данная вкладка находится на стадии разработки...")),
      m_filePath(filePath.isEmpty() ? PasswordFile::path() : std::move(filePath))
{
    m_group = group(QStringLiteral("Пользователь:"));
    m_group->setObjectName(QStringLiteral("PasswordGroup"));
    // Named after the keys of the password file, apart from Settings.ini's
    // own "Hint" and the like.
    m_enable = new QCheckBox(QStringLiteral("Использовать пароль для входа в программу..."), m_group);
    m_enable->setObjectName(QStringLiteral("WinEnable"));
    m_stars = new QCheckBox(QStringLiteral("Прятать пароль при наборе (здесь)"), m_group);
    m_stars->setObjectName(QStringLiteral("WinStars"));
    m_starsAll = new QCheckBox(QStringLiteral("Прятать пароль при наборе (при входе в программу)"), m_group);
    m_starsAll->setObjectName(QStringLiteral("WinStarsAll"));
    m_user = field(m_group, "WinUser", QStringLiteral("Введите сюда имя пользователя"), kFieldLength);
    m_code = field(m_group, "WinCode", QStringLiteral("Введите сюда пароль"), kFieldLength);
    m_hint = field(m_group, "WinHint", QStringLiteral("Введите сюда напоминание о пароле..."));
    m_showHint = new QPushButton(QStringLiteral("Подсказка"), m_group);
    m_showHint->setObjectName(QStringLiteral("ShowHint"));
    m_reset = new QPushButton(QStringLiteral("Сбросить"), m_group);
    m_reset->setObjectName(QStringLiteral("PasswordReset"));
    m_accept = new QPushButton(QStringLiteral("Принять"), m_group);
    m_accept->setObjectName(QStringLiteral("PasswordAccept"));

    auto *grid = new QGridLayout(m_group);
    grid->addWidget(m_enable, 0, 0, 1, 2);
    grid->addWidget(m_stars, 1, 0, 1, 2);
    grid->addWidget(m_starsAll, 2, 0, 1, 2);
    grid->addWidget(m_user, 3, 0, 1, 2);
    grid->addWidget(m_code, 4, 0, 1, 2);
    grid->addWidget(m_hint, 5, 0);
    grid->addWidget(m_showHint, 5, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_reset);
    buttons->addWidget(m_accept);
    grid->addLayout(buttons, 6, 0, 1, 2);
    layout()->addWidget(m_group);
    // Not offered yet: the group is kept, edited by code, never shown.
    m_group->hide();

    // Loading uses setChecked, which does not emit clicked, so the buttons disabled just below
    // stay disabled after loading.
    load();
    m_reset->setEnabled(false);
    m_accept->setEnabled(false);

    // The slots listen to clicked rather than toggled, so they react only to the user; setChecked
    // in load() and resetPassword() does not re-enable the buttons.
    connect(m_enable, &QCheckBox::clicked, this, [this] {
        applyEnable();
        enableGroupButtons();
    });
    connect(m_stars, &QCheckBox::clicked, this, [this] {
        m_code->setEchoMode(m_stars->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
        enableGroupButtons();
    });
    connect(m_showHint, &QPushButton::clicked, this, &PasswordPage::showReminder);
    connect(m_accept, &QPushButton::clicked, this, &PasswordPage::acceptPassword);
    connect(m_reset, &QPushButton::clicked, this, &PasswordPage::resetPassword);
    // Lets eventFilter() recolour the password text while a key is held down.
    m_code->installEventFilter(this);
}

void PasswordPage::load()
{
    const IniFile ini(m_filePath);
    m_enable->setChecked(ini.read(Keys::Win::Enable));
    m_stars->setChecked(ini.read(Keys::Win::Stars));
    m_starsAll->setChecked(ini.read(Keys::Win::StarsAll));
    m_user->setText(ini.read(Keys::Win::User));
    m_code->setText(ini.read(Keys::Win::Code));
    m_hint->setText(ini.read(Keys::Win::Hint));
    // An empty stored user name is replaced by the system's user name, so the field is never blank
    // after loading.
    if (m_user->text().isEmpty())
        m_user->setText(m_context.platform.system.userName());
    m_code->setEchoMode(m_stars->isChecked() ? QLineEdit::Password : QLineEdit::Normal);
    // Runs after the checkboxes are set, so the enabled state of the controls matches the stored
    // Enable key.
    applyEnable();
}

void PasswordPage::applyEnable()
{
    const bool on = m_enable->isChecked();
    // m_enable, m_reset and m_accept are left out of the list, so the group can always be switched
    // back on and its buttons keep their own state.
    for (QWidget *w : std::initializer_list<QWidget *>{m_stars, m_starsAll, m_user, m_code, m_hint, m_showHint})
        w->setEnabled(on);
}

void PasswordPage::enableGroupButtons()
{
    m_reset->setEnabled(true);
    m_accept->setEnabled(true);
}

void PasswordPage::showReminder()
{
    // With an empty hint the user is asked to enter one first; otherwise the hint follows a
    // caption and two carriage returns.
    const QString text = m_hint->text().isEmpty() ? QStringLiteral("Сначала введите подсказку!")
                                                  : QStringLiteral("Подсказка:              \r\r") + m_hint->text();
    m_context.platform.dialogs.message(MessageKind::Information, text, MessageButtons::Ok);
}

void PasswordPage::acceptPassword()
{
    // An empty password writes nothing and leaves "Принять" enabled.
    if (m_code->text().isEmpty()) {
        m_context.platform.dialogs.message(MessageKind::Warning, QStringLiteral("Сначала введите пароль!"),
                                           MessageButtons::Ok);
        return;
    }
    // prepare() reports a problem as a non-empty string, and the page then stops before opening
    // the file.
    if (const QString error = PasswordFile::prepare(m_filePath); !error.isEmpty()) {
        m_context.platform.dialogs.message(MessageKind::Error, error, MessageButtons::Ok);
        return;
    }
    {
        // All six keys are staged on one IniFile and committed together. Errors passed to the
        // callback are shown as error messages, and a failed commit returns early.
        Dialogs &dialogs = m_context.platform.dialogs;
        IniFile ini(m_filePath, [&dialogs](const QString &, const QString &error) {
            if (!error.isEmpty())
                dialogs.message(MessageKind::Error, error, MessageButtons::Ok);
        });
        ini.write(Keys::Win::User, m_user->text());
        ini.write(Keys::Win::Code, m_code->text());
        ini.write(Keys::Win::Hint, m_hint->text());
        ini.write(Keys::Win::Enable, m_enable->isChecked());
        ini.write(Keys::Win::Stars, m_stars->isChecked());
        ini.write(Keys::Win::StarsAll, m_starsAll->isChecked());
        if (!ini.commit())
            return;
    }
    // "Принять" is disabled only after a successful commit; "Сбросить" keeps its state.
    m_accept->setEnabled(false);
}

void PasswordPage::resetPassword()
{
    // Any answer other than Ok cancels the reset with nothing changed.
    if (m_context.platform.dialogs.message(MessageKind::Warning,
                                           QStringLiteral("Вы точно хотите отменить все настройки данной группы?"),
                                           MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // The defaults are: password off, hidden while typing here off, hidden at start-up on, and the
    // password shown in plain text.
    m_enable->setChecked(false);
    m_stars->setChecked(false);
    m_starsAll->setChecked(true);
    m_code->setEchoMode(QLineEdit::Normal);
    applyEnable();
    m_user->setText(m_context.platform.system.userName());
    m_code->clear();
    m_hint->clear();
    // With the password now empty this only says so and writes nothing.
    acceptPassword();
    // "Принять" stays enabled, because acceptPassword() returned before disabling it when it found
    // the password empty.
    m_reset->setEnabled(false);
}

bool PasswordPage::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses turn the password text another colour until the key is released. Auto-repeat
    // releases are skipped, so holding a key keeps that colour without flicker.
    if (watched == m_code) {
        if (event->type() == QEvent::KeyPress)
            setTextColour(m_code, QColor(0x80, 0x80, 0));
        else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            setTextColour(m_code, Qt::black);
    }
    // The event is always passed on and never consumed here.
    return TextPage::eventFilter(watched, event);
}
