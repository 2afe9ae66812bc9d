/*
 * Binds expert mode, the tray hint time, the autosave notice switch, the drag-and-drop mode with
 * its blank-line counts, and the hint display mode to Form keys. Accepting pushes expert mode and
 * the hint time to the main window. The hint mode instead takes effect as soon as a radio is
 * checked. The getters read the live widgets. dropMode and hintMode turn each trio of radio
 * buttons into an enum value.
 */
#include "config/settings/GeneralPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The two blank-line spin boxes share this tooltip.
const QString kEmptyLinesHint = QStringLiteral("Количество пустых строчек между объектами объединения");
} // namespace

GeneralPage::GeneralPage(AppContext &context) : SettingsPage(context, SettingsNodes::General)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *expert = group(QStringLiteral("Режим эксперта:"));
    m_expert = check(Keys::Form::Expert, QStringLiteral("Включить режим эксперта"),
                     QStringLiteral("Показать пункт меню \"Обновление...\" и его кнопку"));
    (new QVBoxLayout(expert))->addWidget(m_expert);
    layout->addWidget(expert);

    QGroupBox *hints = group(QStringLiteral("Подсказки:"));
    auto *hintsLayout = new QGridLayout(hints);
    m_hintTime = spin(Keys::Form::HintTime, QStringLiteral("Через сколько секунд убрать подсказку в трее"));
    // The label starts with the word for 5 seconds. valueChanged then replaces it whenever the
    // spin's value changes, including when a different value is loaded.
    m_hintUnit = new QLabel(SettingsRules::secondsWord(5), this);
    m_hintUnit->setObjectName(QStringLiteral("HintTimeUnit"));
    connect(m_hintTime, &QSpinBox::valueChanged, this,
            [this](int seconds) { m_hintUnit->setText(SettingsRules::secondsWord(seconds)); });
    m_saveShow = check(Keys::Form::SaveShow, QStringLiteral("Отключить уведомления при автосохранении..."),
                       QStringLiteral("Не показывать подсказку в трее после автосохранения"));
    hintsLayout->addWidget(new QLabel(QStringLiteral("Убрать подсказку в трее через:"), this), 0, 0);
    hintsLayout->addWidget(m_hintTime, 0, 1);
    hintsLayout->addWidget(m_hintUnit, 0, 2);
    hintsLayout->addWidget(m_saveShow, 1, 0, 1, 3);
    hintsLayout->setColumnStretch(3, 1);
    layout->addWidget(hints);

    QGroupBox *drop = group(QStringLiteral("Drag and Drop:"));
    auto *dropLayout = new QGridLayout(drop);
    m_dropNew = radio(Keys::Form::DragAndDropNew, QStringLiteral("Открыть в новом документе..."),
                      QStringLiteral("Открыть перетащенный файл как документ"));
    m_dropStart = radio(Keys::Form::DragAndDropStart, QStringLiteral("Добавить в начало текущего документа..."),
                        QStringLiteral("Вставить текст перетащенного файла перед текстом документа"));
    m_dropFinish = radio(Keys::Form::DragAndDropFinish, QStringLiteral("Добавить в конец текущего документа..."),
                         QStringLiteral("Вставить текст перетащенного файла после текста документа"));
    m_enterStart = spin(Keys::Form::EnterStart, kEmptyLinesHint);
    m_enterFinish = spin(Keys::Form::EnterFinish, kEmptyLinesHint);
    dropLayout->addWidget(m_dropNew, 0, 0);
    dropLayout->addWidget(m_dropStart, 1, 0);
    dropLayout->addWidget(m_enterStart, 1, 1);
    dropLayout->addWidget(new QLabel(QStringLiteral("- количество пустых строчек"), this), 1, 2);
    dropLayout->addWidget(m_dropFinish, 2, 0);
    dropLayout->addWidget(m_enterFinish, 2, 1);
    dropLayout->addWidget(new QLabel(QStringLiteral("- количество пустых строчек"), this), 2, 2);
    dropLayout->setColumnStretch(3, 1);
    layout->addWidget(drop);

    QGroupBox *hintMode = group(QStringLiteral("Хинты:"));
    auto *hintModeLayout = new QVBoxLayout(hintMode);
    m_hintStatusBar = radio(Keys::Form::HintOnStatusBar, QStringLiteral("Только на Status Bar"),
                            QStringLiteral("Показывать подсказки только в строке подсказок"));
    m_hintStandard = radio(Keys::Form::HintStandart, QStringLiteral("Только стандартные"),
                           QStringLiteral("Показывать только всплывающие подсказки"));
    m_hintCombined = radio(Keys::Form::HintAll, QStringLiteral("Комбинированные"),
                           QStringLiteral("Показывать подсказки и в строке подсказок, и всплывающими"));
    for (QRadioButton *choice : {m_hintStatusBar, m_hintStandard, m_hintCombined}) {
        hintModeLayout->addWidget(choice);
        // toggled fires on the button losing its check as well as gaining it. Filtering on `on`
        // makes each switch apply the mode once, for the newly checked button.
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                applyHintMode();
        });
    }
    layout->addWidget(hintMode);
    layout->addStretch();
    addAcceptButton(layout);

    bind(m_expert, Keys::Form::Expert);
    bind(m_hintTime, Keys::Form::HintTime);
    bind(m_dropNew, Keys::Form::DragAndDropNew);
    bind(m_dropStart, Keys::Form::DragAndDropStart);
    bind(m_dropFinish, Keys::Form::DragAndDropFinish);
    bind(m_hintStatusBar, Keys::Form::HintOnStatusBar);
    bind(m_hintStandard, Keys::Form::HintStandart);
    bind(m_hintCombined, Keys::Form::HintAll);
    bind(m_enterStart, Keys::Form::EnterStart);
    bind(m_enterFinish, Keys::Form::EnterFinish);
    bind(m_saveShow, Keys::Form::SaveShow);
}

void GeneralPage::applyAccepted()
{
    if (MainWindowControls *main = mainWindow()) {
        main->setExpertMode(expert());
        // The spin holds seconds and the timer takes milliseconds, so 5 becomes an interval of
        // 5000.
        main->timer(3)->setInterval(hintTime() * 1000);
    }
}

void GeneralPage::applyHintMode()
{
    MainWindowControls *main = mainWindow();
    if (!main)
        return;
    const HintMode mode = hintMode();
    // The first flag is false only for StatusBar and the second only for Standard. So StatusBar
    // gives (false, true), Standard gives (true, false), and Combined gives (true, true).
    main->setHintMode(mode != HintMode::StatusBar, mode != HintMode::Standard);
}

bool GeneralPage::expert() const
{
    return m_expert->isChecked();
}
int GeneralPage::hintTime() const
{
    return m_hintTime->value();
}
bool GeneralPage::saveShow() const
{
    return m_saveShow->isChecked();
}
int GeneralPage::enterStart() const
{
    return m_enterStart->value();
}
int GeneralPage::enterFinish() const
{
    return m_enterFinish->value();
}

GeneralPage::DropMode GeneralPage::dropMode() const
{
    // Start wins over Finish. With neither checked, including when no radio is checked at all, the
    // mode is New.
    return m_dropStart->isChecked() ? DropMode::Start : m_dropFinish->isChecked() ? DropMode::Finish : DropMode::New;
}

GeneralPage::HintMode GeneralPage::hintMode() const
{
    // Standard wins over Combined, and with neither checked the mode falls back to StatusBar.
    return m_hintStandard->isChecked()   ? HintMode::Standard
           : m_hintCombined->isChecked() ? HintMode::Combined
                                         : HintMode::StatusBar;
}
