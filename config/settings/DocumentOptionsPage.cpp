/*
 * Binds word wrap, read-only mode, the character limit, sleep mode and the loading mode to Form
 * keys through bind(), so the base class loads and writes them. The getters read the live widgets
 * rather than stored values. load() runs the base load first and then corrects the loading radio
 * pair. Accepting pushes the sleep time into one of the main window's timers. The character limit
 * is kept as text of up to nine digits. Every path turns an empty limit into "0": leaving the
 * field, the reset button, the written converter and maxLengthText.
 */
#include "config/settings/DocumentOptionsPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
} // namespace

DocumentOptionsPage::DocumentOptionsPage(AppContext &context) : SettingsPage(context, SettingsNodes::DocumentOptions)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *show = group(QStringLiteral("Настройка отображения текста:"));
    auto *showLayout = new QVBoxLayout(show);
    m_perenos = check(Keys::Form::Perenos, QStringLiteral("Выполнять перенос по словам"),
                      QStringLiteral("Переносить строки по словам по ширине окна"));
    m_readOnly =
        check(Keys::Form::ReadOnly, QStringLiteral("Только чтение"), QStringLiteral("Запретить изменение документа"));
    shareSwitchWith(m_perenos, "N20");
    shareSwitchWith(m_readOnly, "N50");
    showLayout->addWidget(m_perenos);
    showLayout->addWidget(m_readOnly);
    layout->addWidget(show);

    QGroupBox *limit = group(QStringLiteral("Максимальное количество символов в тексте:"));
    auto *limitLayout = new QGridLayout(limit);
    m_maxLength =
        edit(Keys::Form::MaxLength, QStringLiteral("Сколько знаков можно набрать в документе (0 - без ограничения)"));
    // Nine digits top out at 999999999, below the int maximum of 2147483647, so the limit can be
    // converted to int without overflow.
    m_maxLength->setMaxLength(9);
    m_maxLength->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_maxLength));
    // The pattern accepts the empty string, so editingFinished still fires when the field is
    // cleared, and the field becomes "0".
    connect(m_maxLength, &QLineEdit::editingFinished, this, [this] { fillEmptyMaxLength(); });
    QPushButton *noLimit = button(QStringLiteral("MaxLengthReset"), QStringLiteral("Сбросить ограничение"),
                                  QStringLiteral("Снять ограничение на количество символов"));
    connect(noLimit, &QPushButton::clicked, this, [this] { m_maxLength->setText(QStringLiteral("0")); });
    limitLayout->addWidget(new QLabel(QStringLiteral("Ограничение в:"), this), 0, 0);
    limitLayout->addWidget(m_maxLength, 0, 1);
    limitLayout->addWidget(new QLabel(QStringLiteral("знаков"), this), 0, 2);
    limitLayout->addWidget(noLimit, 1, 0, 1, 3);
    limitLayout->setColumnStretch(3, 1);
    layout->addWidget(limit);

    QGroupBox *sleep = group(QStringLiteral("Спящий режим:"));
    auto *sleepLayout = new QGridLayout(sleep);
    m_sleep = check(Keys::Form::Sleep, QStringLiteral("Использовать спящий режим"),
                    QStringLiteral("Делать главное окно прозрачнее, когда мышь покинула его"));
    m_sleepAlpha = spin(Keys::Form::SleepAlphaBlendValue, QStringLiteral("Прозрачность окна в спящем режиме"));
    m_sleepTime = spin(Keys::Form::SleepTime, QStringLiteral("Через сколько миллисекунд перейти в спящий режим"));
    m_sleepTime->setSingleStep(100);
    // The spins start disabled and are enabled only through toggled. A sleep box that loads as
    // ticked changes state, which fires toggled and enables them.
    m_sleepAlpha->setEnabled(false);
    m_sleepTime->setEnabled(false);
    connect(m_sleep, &QCheckBox::toggled, this, [this](bool on) {
        m_sleepAlpha->setEnabled(on);
        m_sleepTime->setEnabled(on);
    });
    QPushButton *clear = button(QStringLiteral("SleepReset"), QStringLiteral("Очистить настройку"),
                                QStringLiteral("Вернуть прозрачность и время по умолчанию"));
    // These restore the page defaults (pageDef), not the stored values.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_sleepAlpha->setValue(Keys::Form::SleepAlphaBlendValue.pageDef);
        m_sleepTime->setValue(Keys::Form::SleepTime.pageDef);
    });
    sleepLayout->addWidget(m_sleep, 0, 0, 1, 2);
    sleepLayout->addWidget(new QLabel(QStringLiteral("Прозрачность:"), this), 1, 0);
    sleepLayout->addWidget(m_sleepAlpha, 1, 1);
    sleepLayout->addWidget(new QLabel(QStringLiteral("Время:"), this), 2, 0);
    sleepLayout->addWidget(m_sleepTime, 2, 1);
    sleepLayout->addWidget(clear, 3, 0, 1, 2);
    sleepLayout->setColumnStretch(2, 1);
    layout->addWidget(sleep);

    QGroupBox *loading = group(QStringLiteral("Загрузка документа:"));
    auto *loadingLayout = new QVBoxLayout(loading);
    m_openInR =
        radio(Keys::Form::OpenInR, QStringLiteral("Напрямую"), QStringLiteral("Загружать документ прямо в редактор"));
    m_openInM = radio(Keys::Form::OpenInM, QStringLiteral("Через посредника"),
                      QStringLiteral("Загружать документ через посредника: открытие длится вдвое дольше, "
                                     "но нужно для некоторых видов документов"));
    loadingLayout->addWidget(m_openInR);
    loadingLayout->addWidget(m_openInM);
    layout->addWidget(loading);
    layout->addStretch();
    addAcceptButton(layout);

    bind(m_readOnly, Keys::Form::ReadOnly);
    bind(m_perenos, Keys::Form::Perenos);
    bind(m_sleep, Keys::Form::Sleep);
    // Only what the field itself would let through; an emptied field is no limit.
    bind(m_maxLength, Keys::Form::MaxLength,
         {.loaded =
              [this](const QString &stored) {
                  // Trimmed text that the field's own validator accepts whole is kept. For
                  // example, " 500 " gives "500", while "-5", "abc" or the ten digits "1234567890"
                  // give "0", because those results are not Acceptable.
                  QString limit = stored.trimmed();
                  int pos = 0;
                  return m_maxLength->validator()->validate(limit, pos) == QValidator::Acceptable ? limit
                                                                                                  : QStringLiteral("0");
              },
          .written = [](const QString &text) { return text.isEmpty() ? QStringLiteral("0") : text; }});
    bind(m_sleepAlpha, Keys::Form::SleepAlphaBlendValue);
    bind(m_sleepTime, Keys::Form::SleepTime);
    bind(m_openInR, Keys::Form::OpenInR);
    bind(m_openInM, Keys::Form::OpenInM);
}

void DocumentOptionsPage::load(const IniFile &ini)
{
    SettingsPage::load(ini);
    // Loading goes directly only while "OpenInR" says so and "OpenInM" does
    // not also claim it.
    const Keys::Bool &direct = Keys::Form::OpenInR;
    const Keys::Bool &throughBuffer = Keys::Form::OpenInM;
    // This reads the stored keys again, with page defaults for absent ones. Only OpenInR true with
    // OpenInM false leaves the radios as the bindings set them. Both true, both false, or OpenInR
    // false all select "through the intermediary".
    if (!ini.read(direct, direct.pageDef) || ini.read(throughBuffer, throughBuffer.pageDef))
        m_openInM->setChecked(true);
}

void DocumentOptionsPage::applyAccepted()
{
    if (MainWindowControls *main = mainWindow())
        main->timer(4)->setInterval(sleepTime());
}

bool DocumentOptionsPage::wordWrap() const
{
    return m_perenos->isChecked();
}
bool DocumentOptionsPage::readOnly() const
{
    return m_readOnly->isChecked();
}

QString DocumentOptionsPage::maxLengthText() const
{
    // This follows the same empty-is-"0" rule as the written converter, so callers see what would
    // be stored.
    return m_maxLength->text().isEmpty() ? QStringLiteral("0") : m_maxLength->text();
}

void DocumentOptionsPage::setMaxLengthText(const QString &text)
{
    m_maxLength->setText(text);
}
bool DocumentOptionsPage::sleepMode() const
{
    return m_sleep->isChecked();
}
int DocumentOptionsPage::sleepAlphaBlendValue() const
{
    return m_sleepAlpha->value();
}
int DocumentOptionsPage::sleepTime() const
{
    return m_sleepTime->value();
}
bool DocumentOptionsPage::loadDirectly() const
{
    // This is false whenever the intermediary radio is the checked one.
    return m_openInR->isChecked();
}

void DocumentOptionsPage::fillEmptyMaxLength()
{
    if (m_maxLength->text().isEmpty())
        m_maxLength->setText(QStringLiteral("0"));
}
