/*
 * Builds the tray settings page: three check boxes stored under the Tray keys, and three radio
 * buttons for where the program shows, each bound to its own key. Turning a radio button on runs
 * applyPlace. applyPlace asks SettingsRules whether closing to the tray fits that choice, clears
 * and greys out the close-to-tray box when it does not, and passes the choice to the main window.
 * trayPlace turns the ticked button into 1..3.
 */
#include "config/settings/TrayPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"
#include "documents/Document.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

TrayPage::TrayPage(AppContext &context) : SettingsPage(context, SettingsNodes::Tray)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *tray = group(QStringLiteral("Настройка трея:"));
    auto *trayLayout = new QVBoxLayout(tray);
    m_tray = check(Keys::Tray::Tray, QStringLiteral("Сворачивать в трей"),
                   QStringLiteral("При сворачивании прятать окно в трей"));
    m_left = check(Keys::Tray::Left, QStringLiteral("Действующее левое нажатие мыши"),
                   QStringLiteral("Открывать меню значка в трее и левой кнопкой мыши"));
    m_trayClose = check(Keys::Tray::TrayClose, QStringLiteral("При закрытии сворачивать в трей"),
                        QStringLiteral("При закрытии окна прятать его в трей вместо выхода"));
    trayLayout->addWidget(m_tray);
    trayLayout->addWidget(m_left);
    trayLayout->addWidget(m_trayClose);
    layout->addWidget(tray);

    QGroupBox *place = group(QStringLiteral("Отображение программы:"));
    auto *placeLayout = new QVBoxLayout(place);
    const Keys::Bool *places[3] = {&Keys::Tray::Visible1, &Keys::Tray::Visible2, &Keys::Tray::Visible3};
    const char16_t *captions[3] = {u"И в трее и на панели задач", u"Только на панели задач", u"Только в трее"};
    for (int k = 0; k < 3; ++k) {
        m_places[k] = radio(*places[k], QString::fromUtf16(captions[k]));
        placeLayout->addWidget(m_places[k]);
    }
    for (QRadioButton *choice : m_places) {
        // Switching choices also emits toggled(false) for the button turned off, so only the one
        // turned on applies, once per switch.
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                applyPlace();
        });
    }
    layout->addWidget(place);
    layout->addStretch();
    addAcceptButton(layout);

    bind(m_places[0], Keys::Tray::Visible1);
    bind(m_places[1], Keys::Tray::Visible2);
    bind(m_places[2], Keys::Tray::Visible3);
    bind(m_tray, Keys::Tray::Tray);
    bind(m_left, Keys::Tray::Left);
    bind(m_trayClose, Keys::Tray::TrayClose);
}

void TrayPage::applyToTray()
{
    applyPlace();
}

void TrayPage::applyPlace()
{
    const auto effect = SettingsRules::trayPlaceEffect(SettingsRules::TrayPlace(trayPlace()));
    // When closing to the tray does not fit the chosen place, the box is cleared before it is
    // disabled, so trayClose() reports false rather than a leftover tick.
    if (!effect.closeToTrayAllowed)
        m_trayClose->setChecked(false);
    m_trayClose->setEnabled(effect.closeToTrayAllowed);
    // Null before the main window exists; the close-to-tray box is still updated then.
    if (MainWindowControls *main = mainWindow())
        main->setTrayPlace(trayPlace());
}

bool TrayPage::trayMinimize() const
{
    return m_tray->isChecked();
}
bool TrayPage::trayLeftClick() const
{
    return m_left->isChecked();
}
bool TrayPage::trayClose() const
{
    return m_trayClose->isChecked();
}
void TrayPage::setTrayClose(bool on)
{
    m_trayClose->setChecked(on);
}

int TrayPage::trayPlace() const
{
    // The third button ticked gives 3; with none ticked the result falls back to 1, the value of
    // the first choice.
    for (int k = 0; k < 3; ++k) {
        if (m_places[k]->isChecked())
            return k + 1;
    }
    return 1;
}
