/*
 * Checks how the settings window's pages write Settings.ini: which keys each page's accept writes
 * and in what order, the values a fresh start writes, and which changed, reset and unaccepted
 * controls come back after a restart. Pages are addressed by node numbers, and each accept button
 * is found as Accept plus that number. keysOf reduces the file text to Section/Key pairs.
 * changeEverything moves every control away from its design state, and snapshot records all
 * control states by object name, so whole windows can be compared before and after a restart.
 */
#include "config/settings_fixture.h"

#include "config/TextCodec.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsPage.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using SettingsAcceptTest = SettingsWindowFixture;

// "Section/Key" in the order the keys stand in the file.
QStringList keysOf(const QString &ini)
{
    // Splits the CRLF text, remembers the latest bracketed section and prefixes each key with it;
    // for "[Form]\r\nHintTime=5" it gives Form/HintTime. A line without '=' keeps its whole text,
    // and keys before any section get an empty prefix.
    QStringList keys;
    QString section;
    for (const QString &line : ini.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
        else
            keys << section + QLatin1Char('/') + line.left(line.indexOf(QLatin1Char('=')));
    }
    return keys;
}

QStringList inSection(const char *section, std::initializer_list<const char *> keys)
{
    // Builds the same Section/Key form that keysOf yields; inSection("Tray", {"Left"}) gives
    // Tray/Left.
    QStringList out;
    for (const char *key : keys)
        out << QLatin1String(section) + QLatin1Char('/') + QString::fromUtf8(key);
    return out;
}

TEST_F(SettingsAcceptTest, EachPageWritesExactlyItsKeysInOrder)
{
    // Each page node with the keys its accept must write, in file order; some pages write into two
    // sections.
    const struct
    {
        int node;
        QStringList keys;
    } pages[] = {
        {1, inSection("Form", {"Expert", "HintTime", "Drag and Drop New", "Drag and Drop Start", "Drag and Drop Finish",
                               "HintOnStatusBar", "HintStandart", "HintAll", "EnterStart", "EnterFinish", "SaveShow"})},
        {3, inSection("Form", {"AlphaBlend", "StayOnTop", "Hint", "Info"}) +
                inSection("Tool Bar", {"Visible", "VisibleFile", "VisibleEdit", "VisibleFormat", "VisibleView"})},
        {7, inSection("Form", {"MSWord", "AutoSave", "AutoSaveMin", "AutoSaveInt", "QuickSaveDir", "BuferSaveDir",
                               "TransSaveDir"})},
        {8, inSection("Form", {"Abzac", "Red", "LeftA", "Right"})},
        {10, inSection("Form", {"ReadOnly", "Perenos", "Sleep", "MaxLength", "SleepAlphaBlendValue", "SleepTime",
                                "OpenInR", "OpenInM"})},
        {18, inSection("Tray", {"Visible1", "Visible2", "Visible3", "Tray", "Left", "TrayClose"})},
        {19, inSection("Form", {"SoundClick", "SoundClickFile", "SoundExit", "SoundExitFile"})},
        {22, inSection("Form", {"Effects", "Probel", "Bufer", "Bufer2", "One"})},
    };
    ASSERT_TRUE(startProgram());
    for (const auto &page : pages) {
        SCOPED_TRACE(page.node);
        // Removing the file first leaves only this page's keys in it.
        QFile::remove(folder.path(QStringLiteral("Settings.ini")));
        // Enabled by hand so the check below shows that accepting disables it.
        acceptButton(page.node)->setEnabled(true);
        settings().acceptPage(page.node);
        EXPECT_EQ(keysOf(folder.settingsText()), page.keys);
        EXPECT_FALSE(acceptButton(page.node)->isEnabled());
    }
    // No page raises a dialog while accepting its design values.
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    exitRun();
}

TEST_F(SettingsAcceptTest, DefaultsAreWrittenAsTheDesignHasThem)
{
    ASSERT_TRUE(startProgram());
    QFile::remove(folder.path(QStringLiteral("Settings.ini")));
    // Accepting untouched pages writes what the controls hold at start.
    for (int node : {1, 3, 7, 8, 10, 18, 19, 22})
        settings().acceptPage(node);
    const struct
    {
        const char *section;
        const char *key;
        QString value;
    } expected[] = {
        {"Form", "HintTime", QStringLiteral("5")},
        {"Form", "Drag and Drop New", QStringLiteral("1")},
        {"Form", "HintOnStatusBar", QStringLiteral("1")},
        {"Form", "EnterStart", QStringLiteral("2")},
        {"Form", "AlphaBlend", QStringLiteral("255")},
        {"Tool Bar", "Visible", QStringLiteral("1")},
        {"Form", "QuickSaveDir", folder.path(QStringLiteral("Quick Save/"))},
        {"Form", "Red", QStringLiteral("0")},
        {"Form", "Perenos", QStringLiteral("1")},
        {"Form", "MaxLength", QStringLiteral("0")},
        {"Form", "SleepAlphaBlendValue", QStringLiteral("150")},
        {"Form", "SleepTime", QStringLiteral("12000")},
        {"Form", "OpenInR", QStringLiteral("1")},
        {"Tray", "Visible1", QStringLiteral("1")},
        {"Tray", "Tray", QStringLiteral("1")},
        {"Form", "SoundClickFile", folder.path(QStringLiteral("Sound/Click.wav"))},
        {"Form", "Probel", QStringLiteral("1")},
    };
    // Paths are written absolute under the program folder, such as the quick-save folder with its
    // trailing slash.
    for (const auto &e : expected)
        EXPECT_EQ(setting(QLatin1String(e.section), QLatin1String(e.key)), e.value) << e.key;
    exitRun();
}

// Every control of the pages, changed from its design state.
void changeEverything(const std::function<QWidget *(const QString &)> &find, const QString &root)
{
    // Each helper casts the found widget straight to its type, so every name passed must belong to
    // a widget of that type.
    auto box = [&](const char *name) { static_cast<QCheckBox *>(find(QLatin1String(name)))->toggle(); };
    auto choose = [&](const char *name) { static_cast<QRadioButton *>(find(QLatin1String(name)))->setChecked(true); };
    auto number = [&](const char *name, int value) {
        static_cast<QSpinBox *>(find(QLatin1String(name)))->setValue(value);
    };
    auto text = [&](const char *name, const QString &value) {
        static_cast<QLineEdit *>(find(QLatin1String(name)))->setText(value);
    };
    // Toggling flips each box whatever its start state.
    for (const char *name :
         {"Expert",        "SaveShow",    "StayOnTop",   "Hint",       "Info",      "VisibleFile", "VisibleEdit",
          "VisibleFormat", "VisibleView", "Visible",     "AutoSave",   "MSWord",    "Abzac",       "Perenos",
          "ReadOnly",      "Sleep",       "Tray",        "Left",       "TrayClose", "SoundClick",  "SoundExit",
          "Effects",       "Probel",      "Bufer",       "Bufer2",     "One",       "Play",        "RegistryLxd",
          "RegistryLxs",   "RegistryTxt", "RegistryRtf", "RegistryIni"})
        box(name);
    // Choosing one radio button unchecks its siblings; the ones left off are listed in the restart
    // test.
    for (const char *name : {"Drag and Drop Finish", "HintAll", "OpenInM", "Visible3"})
        choose(name);
    number("HintTime", 21);
    number("EnterStart", 0);
    number("EnterFinish", 10);
    number("AutoSaveMin", 99);
    number("AutoSaveInt", 59);
    number("SleepAlphaBlendValue", 0);
    number("SleepTime", 30000);
    static_cast<QSlider *>(find(QStringLiteral("AlphaBlend")))->setValue(100);
    // Given without a trailing slash; the restart test expects the stored folder to end in one.
    text("QuickSaveDir", root + QStringLiteral("quick"));
    text("BuferSaveDir", root + QStringLiteral("cells/"));
    text("TransSaveDir", root + QStringLiteral("trans"));
    // Margins and the length limit are typed as text into line edits, not set through spin boxes.
    text("Red", QStringLiteral("20"));
    text("LeftA", QStringLiteral("50"));
    text("Right", QStringLiteral("10"));
    text("MaxLength", QStringLiteral("123456789"));
    text("SoundClickFile", root + QStringLiteral("Sound/Exit.wav"));
    text("SoundExitFile", root + QStringLiteral("Sound/Click.wav"));
    for (int k = 1; k <= 6; ++k) {
        // Six autotext names and bodies; each body has a line break, which the restart test finds
        // written with CRLF.
        text(QStringLiteral("AutoText%1").arg(k).toLatin1().constData(), QStringLiteral("Имя %1").arg(k));
        static_cast<QPlainTextEdit *>(find(QStringLiteral("AutoTextContent%1").arg(k)))
            ->setPlainText(QStringLiteral("строка %1\nещё строка").arg(k));
    }
}

QMap<QString, QVariant> snapshot(SettingsWindow &s)
{
    // Keyed by object name: widgets without a name or with Qt's internal qt_ prefix are skipped,
    // as are read-only line edits.
    QMap<QString, QVariant> values;
    // The menu-style page keeps nothing in its controls: its boxes act on the
    // menus at once, and the style is remembered by its index alone.
    const QWidget *menuStyles = s.findChild<QWidget *>(QStringLiteral("Page%1").arg(SettingsNodes::ViewMenu));
    // Only the listed control types are recorded, and each widget adds at most one value.
    for (QWidget *w : s.findChildren<QWidget *>()) {
        const QString name = w->objectName();
        // menuStyles must exist, since it is dereferenced for every widget.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || menuStyles->isAncestorOf(w))
            continue;
        if (auto *b = qobject_cast<QCheckBox *>(w))
            values[name] = b->isChecked();
        else if (auto *r = qobject_cast<QRadioButton *>(w))
            values[name] = r->isChecked();
        else if (auto *n = qobject_cast<QSpinBox *>(w))
            values[name] = n->value();
        else if (auto *slider = qobject_cast<QSlider *>(w))
            values[name] = slider->value();
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->isReadOnly())
            values[name] = e->text();
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            values[name] = p->toPlainText();
    }
    // The user line has no control of its own, so its state is stored under a key of its own.
    values[QStringLiteral("user line")] = s.userLineVisible();
    return values;
}

TEST_F(SettingsAcceptTest, EveryControlComesBackAfterARestart)
{
    ASSERT_TRUE(startProgram());
    const QMap<QString, QVariant> design = snapshot(settings());
    // The root is passed so every path typed lies inside the program folder.
    changeEverything([this](const QString &name) { return control<QWidget>(name); }, folder.root());
    settings().setUserLineVisible(true);
    // Node 20 is accepted here as well as the pages the key-order tests use.
    for (int node : {1, 3, 7, 8, 10, 18, 19, 20, 22})
        settings().acceptPage(node);
    const QMap<QString, QVariant> changed = snapshot(settings());
    exitRun();

    ASSERT_TRUE(startProgram());
    const QMap<QString, QVariant> restarted = snapshot(settings());
    // Equal key sets mean the same named controls exist after the restart.
    EXPECT_EQ(restarted.keys(), changed.keys());
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        EXPECT_EQ(restarted.value(it.key()), it.value()) << it.key().toStdString();
        // Each control was really moved away from its design state, but for
        // the choices that stay off either way.
        static const QStringList untouched = {QStringLiteral("Drag and Drop Start"), QStringLiteral("HintStandart"),
                                              QStringLiteral("Visible2")};
        // The password group keeps its own file, accepted by its own button.
        if (!untouched.contains(it.key()) && !it.key().startsWith(QLatin1String("Win"))) {
            EXPECT_NE(design.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
    // The typed quick folder comes back with a trailing slash added.
    EXPECT_EQ(restarted.value(QStringLiteral("QuickSaveDir")), folder.root() + QStringLiteral("quick/"));
    EXPECT_EQ(settings().quickSaveDir(), folder.root() + QStringLiteral("quick/"));
    EXPECT_EQ(settings().autoTextContent(2), QStringLiteral("строка 2\nещё строка"));
    // Autotext bodies are stored as CP1251 files with CRLF line ends and a final CRLF.
    EXPECT_EQ(folder.read(QStringLiteral("Files/Text2.lxd")), TextCodec::toCp1251(u"строка 2\r\nещё строка\r\n"));
    // The main window came back the same way.
    EXPECT_TRUE(main().action(QStringLiteral("N51"))->isChecked());
    EXPECT_FALSE(main().action(QStringLiteral("N19"))->isChecked());
    EXPECT_FALSE(main().action(QStringLiteral("N20"))->isChecked());
    EXPECT_TRUE(main().action(QStringLiteral("N50"))->isChecked());
    // Nothing in the round trip raised a dialog.
    EXPECT_TRUE(services.dialogs.messages.isEmpty());
    exitRun();
}

TEST_F(SettingsAcceptTest, TheResetPutsEveryBoundControlBackToItsDesignState)
{
    ASSERT_TRUE(startProgram());
    const QMap<QString, QVariant> design = snapshot(settings());
    changeEverything([this](const QString &name) { return control<QWidget>(name); }, folder.root());
    // Every page puts its own controls back to their design values.
    for (SettingsPage *page : settings().findChildren<SettingsPage *>())
        page->resetToDefaults();
    const QMap<QString, QVariant> reset = snapshot(settings());
    for (auto it = design.cbegin(); it != design.cend(); ++it) {
        // The autotexts are kept by the window itself, not by a page's keys.
        if (!it.key().startsWith(QLatin1String("AutoText"))) {
            EXPECT_EQ(reset.value(it.key()), it.value()) << it.key().toStdString();
        }
    }
    // Accepted, the defaults land in the file as a fresh start writes them.
    QFile::remove(folder.path(QStringLiteral("Settings.ini")));
    for (int node : {1, 3, 7, 8, 10, 18, 19, 22})
        settings().acceptPage(node);
    // Kept to compare with what a fresh start writes.
    const QString afterReset = folder.settingsText();
    exitRun();
    // Removed before the restart so the program starts from defaults, and again after the start so
    // only the accepted pages' keys are compared.
    QFile::remove(folder.path(QStringLiteral("Settings.ini")));
    ASSERT_TRUE(startProgram());
    QFile::remove(folder.path(QStringLiteral("Settings.ini")));
    for (int node : {1, 3, 7, 8, 10, 18, 19, 22})
        settings().acceptPage(node);
    EXPECT_EQ(folder.settingsText(), afterReset);
    exitRun();
}

TEST_F(SettingsAcceptTest, WithoutAcceptOnlyTheAutotextAndTheUserLineSurviveARestart)
{
    ASSERT_TRUE(startProgram());
    // Changes made without an accept; the accept button stays enabled while they are pending.
    control<QCheckBox>(QStringLiteral("Expert"))->setChecked(true);
    control<QSpinBox>(QStringLiteral("HintTime"))->setValue(30);
    control<QLineEdit>(QStringLiteral("AutoText1"))->setText(QStringLiteral("Подпись"));
    settings().setUserLineVisible(true);
    EXPECT_TRUE(acceptButton(1)->isEnabled());
    exitRun();

    ASSERT_TRUE(startProgram());
    // The page values fall back to their defaults, while the autotext name and the user line were
    // kept without any accept.
    EXPECT_FALSE(settings().expert());
    EXPECT_EQ(settings().hintTime(), 5);
    EXPECT_EQ(settings().autoTextName(1), QStringLiteral("Подпись"));
    EXPECT_TRUE(settings().userLineVisible());
    exitRun();
}

} // namespace
