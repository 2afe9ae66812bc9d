#include "config/SettingsForm.h"

#include "app/AppContext.h"

TForm3::TForm3(AppContext &context)
    : FormWindow(context, QStringLiteral("Form3"), QStringLiteral("Настройка - Lettrix"))
{
    const QString form = QStringLiteral("Form");
    const IniFile ini = m_context.settings.open();
    m_effects = ini.readBool(form, QStringLiteral("Effects"), false);
    m_trayClose = ini.readBool(QStringLiteral("Tray"), QStringLiteral("TrayClose"), false);
    m_soundExitFile = ini.readString(form, QStringLiteral("SoundExitFile"), QString());
    if (m_soundExitFile.isEmpty())
        m_soundExitFile = m_context.folder.path(QStringLiteral("Sound/Exit.wav"));
    m_openInR = ini.readBool(form, QStringLiteral("OpenInR"), true);
    m_msWord = ini.readBool(form, QStringLiteral("MSWord"), false);
    m_autoSave = ini.readBool(form, QStringLiteral("AutoSave"), false);
}
