#include "config/settings/TrayPage.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "documents/Document.h"
#include "config/IniFile.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsRules.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kTray = QStringLiteral("Tray");
} // namespace

TrayPage::TrayPage(AppContext &context) : SettingsPage(context, SettingsNodes::Tray)
{
    auto *layout = new QVBoxLayout(this);

    QGroupBox *tray = group(QStringLiteral("Настройка трея:"));
    auto *trayLayout = new QVBoxLayout(tray);
    m_tray = check(QStringLiteral("Tray"), QStringLiteral("Сворачивать в трей"),
                   QStringLiteral("При сворачивании прятать окно в трей"));
    m_tray->setChecked(true);
    m_left = check(QStringLiteral("Left"), QStringLiteral("Действующее левое нажатие мыши"),
                   QStringLiteral("Открывать меню значка в трее и левой кнопкой мыши"));
    m_trayClose = check(QStringLiteral("TrayClose"), QStringLiteral("При закрытии сворачивать в трей"),
                        QStringLiteral("При закрытии окна прятать его в трей вместо выхода"));
    trayLayout->addWidget(m_tray);
    trayLayout->addWidget(m_left);
    trayLayout->addWidget(m_trayClose);
    layout->addWidget(tray);

    QGroupBox *place = group(QStringLiteral("Отображение программы:"));
    auto *placeLayout = new QVBoxLayout(place);
    const char16_t *captions[3] = {u"И в трее и на панели задач", u"Только на панели задач", u"Только в трее"};
    for (int k = 0; k < 3; ++k) {
        m_places[k] = radio(QStringLiteral("Visible%1").arg(k + 1), QString::fromUtf16(captions[k]));
        placeLayout->addWidget(m_places[k]);
    }
    m_places[0]->setChecked(true);
    for (QRadioButton *choice : m_places) {
        connect(choice, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                applyPlace();
        });
    }
    layout->addWidget(place);
    layout->addStretch();
    addAcceptButton(layout);
}

void TrayPage::load(const IniFile &ini)
{
    m_tray->setChecked(ini.readBool(kTray, QStringLiteral("Tray"), m_tray->isChecked()));
    m_left->setChecked(ini.readBool(kTray, QStringLiteral("Left"), m_left->isChecked()));
    m_trayClose->setChecked(ini.readBool(kTray, QStringLiteral("TrayClose"), m_trayClose->isChecked()));
    for (QRadioButton *choice : m_places) {
        if (ini.readBool(kTray, choice->objectName(), choice->isChecked()))
            choice->setChecked(true);
    }
}

void TrayPage::accept()
{
    {
        IniFile ini = m_context.settings.open();
        for (QRadioButton *choice : m_places)
            ini.writeBool(kTray, choice->objectName(), choice->isChecked());
        ini.writeBool(kTray, QStringLiteral("Tray"), trayMinimize());
        ini.writeBool(kTray, QStringLiteral("Left"), trayLeftClick());
        ini.writeBool(kTray, QStringLiteral("TrayClose"), trayClose());
    }
    setAcceptEnabled(false);
}

void TrayPage::applyToTray() { applyPlace(); }

void TrayPage::applyPlace()
{
    const auto effect = SettingsRules::trayPlaceEffect(SettingsRules::TrayPlace(trayPlace()));
    if (!effect.closeToTrayAllowed)
        m_trayClose->setChecked(false);
    m_trayClose->setEnabled(effect.closeToTrayAllowed);
    if (MainWindowControls *main = mainWindow())
        main->setTrayPlace(trayPlace());
}

bool TrayPage::trayMinimize() const { return m_tray->isChecked(); }
bool TrayPage::trayLeftClick() const { return m_left->isChecked(); }
bool TrayPage::trayClose() const { return m_trayClose->isChecked(); }
void TrayPage::setTrayClose(bool on) { m_trayClose->setChecked(on); }

int TrayPage::trayPlace() const
{
    for (int k = 0; k < 3; ++k) {
        if (m_places[k]->isChecked())
            return k + 1;
    }
    return 1;
}
