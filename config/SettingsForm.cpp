/*
 * Fills the settings window's stored options from [Form] and [Tray] of Settings.ini with the
 * settings window's own defaults, and loads the six autotext contents from Files/Text1.lxd to
 * Text6.lxd beside the program. Radio groups kept as several boolean keys are folded into one
 * value by precedence. The slot accessors map callers' 1-based slots onto the fixed arrays.
 */
#include "config/SettingsForm.h"

#include "app/AppContext.h"
#include "config/TextCodec.h"
#include "documents/FileIo.h"
#include "documents/PlainText.h"

TForm3::TForm3(AppContext &context)
    : FormWindow(context, QStringLiteral("Form3"), QStringLiteral("Настройка - Lettrix"))
{
    const QString form = QStringLiteral("Form");
    const QString tray = QStringLiteral("Tray");
    // Only reads go through this object, so nothing is pending when it is destroyed at the
    // constructor's end.
    const IniFile ini = m_context.settings.open();
    // Folder keys default to the program's "Quick Save/" folder and always end in "/": a stored
    // "/home/u/Docs" becomes "/home/u/Docs/".
    auto folder = [&](const char *key) {
        QString value = ini.readString(form, QLatin1String(key), m_context.folder.path(QStringLiteral("Quick Save/")));
        return value.endsWith(QLatin1Char('/')) ? value : value + QLatin1Char('/');
    };
    m_effects = ini.readBool(form, QStringLiteral("Effects"), false);
    m_saveShow = ini.readBool(form, QStringLiteral("SaveShow"), false);
    m_sleep = ini.readBool(form, QStringLiteral("Sleep"), false);
    m_sleepAlpha = ini.readInteger(form, QStringLiteral("SleepAlphaBlendValue"), 150);
    m_sleepTime = ini.readInteger(form, QStringLiteral("SleepTime"), 12000);
    m_trayClose = ini.readBool(tray, QStringLiteral("TrayClose"), false);
    m_trayMinimize = ini.readBool(tray, QStringLiteral("Tray"), true);
    m_trayLeft = ini.readBool(tray, QStringLiteral("Left"), false);
    // Visible3 is checked first, so it wins if both are on; with neither, place 1 follows without
    // reading Visible1.
    m_trayPlace = ini.readBool(tray, QStringLiteral("Visible3"), false) ? 3
                  : ini.readBool(tray, QStringLiteral("Visible2"), false) ? 2
                                                                           : 1;
    m_openInR = ini.readBool(form, QStringLiteral("OpenInR"), true);
    // Same precedence: Finish over Start, and New when neither is on.
    m_dropMode = ini.readBool(form, QStringLiteral("Drag and Drop Finish"), false) ? DropMode::Finish
                 : ini.readBool(form, QStringLiteral("Drag and Drop Start"), false) ? DropMode::Start
                                                                                    : DropMode::New;
    m_enterStart = ini.readInteger(form, QStringLiteral("EnterStart"), 2);
    m_enterFinish = ini.readInteger(form, QStringLiteral("EnterFinish"), 2);
    m_quickSaveDir = folder("QuickSaveDir");
    m_buferSaveDir = folder("BuferSaveDir");
    m_transSaveDir = folder("TransSaveDir");
    m_bufer = ini.readBool(form, QStringLiteral("Bufer"), false);
    m_bufer2 = ini.readBool(form, QStringLiteral("Bufer2"), false);
    m_probel = ini.readBool(form, QStringLiteral("Probel"), true);
    m_maxLength = ini.readString(form, QStringLiteral("MaxLength"), QStringLiteral("0"));
    m_soundClick = ini.readBool(form, QStringLiteral("SoundClick"), false);
    m_soundClickFile = ini.readString(form, QStringLiteral("SoundClickFile"), QString());
    // An empty stored value falls back to Sound/Click.wav in the program folder, just as a missing
    // key does.
    if (m_soundClickFile.isEmpty())
        m_soundClickFile = m_context.folder.path(QStringLiteral("Sound/Click.wav"));
    m_soundExit = ini.readBool(form, QStringLiteral("SoundExit"), false);
    m_soundExitFile = ini.readString(form, QStringLiteral("SoundExitFile"), QString());
    if (m_soundExitFile.isEmpty())
        m_soundExitFile = m_context.folder.path(QStringLiteral("Sound/Exit.wav"));
    m_alphaBlend = ini.readInteger(form, QStringLiteral("AlphaBlend"), 255);
    m_expert = ini.readBool(form, QStringLiteral("Expert"), false);
    m_msWord = ini.readBool(form, QStringLiteral("MSWord"), false);
    m_autoSave = ini.readBool(form, QStringLiteral("AutoSave"), false);
    m_hintE = ini.readBool(form, QStringLiteral("HintE"), false);
    // k runs 0..5: key and file names use k + 1, the arrays k.
    for (int k = 0; k < 6; ++k) {
        m_autoTextNames[k] = ini.readString(form, QStringLiteral("AutoText") + QString::number(k + 1),
                                            QStringLiteral("Короткое имя..."));
        QByteArray bytes;
        // A file that cannot be read leaves that slot's content empty while its name is still
        // read.
        if (readWholeFile(m_context.folder.path(QStringLiteral("Files/Text%1.lxd").arg(k + 1)), bytes).ok)
            m_autoTexts[k] = decodePlainText(bytes).text;
    }
}

// Slots outside 1..6 give an empty string; slot 1 is index 0.
QString TForm3::autoTextName(int slot) const { return slot >= 1 && slot <= 6 ? m_autoTextNames[slot - 1] : QString(); }

QString TForm3::autoTextContent(int slot) const { return slot >= 1 && slot <= 6 ? m_autoTexts[slot - 1] : QString(); }
