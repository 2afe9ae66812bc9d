/*
 * Resets the settings window to defaults by driving its controls. PageDriver looks up a page's
 * controls by the object names of their keys and clicks or sets only those not already in the
 * wanted state, so each change fires the same handlers a user's action would. Most pages are then
 * accepted through SettingsWindow::acceptPage(). Some pages are instead reset by pressing their
 * own reset buttons, and the hot-key page by acceptDefaults(). After all pages, a registry command
 * is triggered, a tray balloon is shown and main-window timers are switched.
 */
#include "config/settings/SettingsReset.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/MainWindowControls.h"
#include "config/SettingsKeys.h"
#include "config/settings/HotKeysPage.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SettingsWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

#include <initializer_list>

namespace {

namespace Nodes = SettingsNodes;

// The page's controls, found by the names of the keys they hold.
class PageDriver
{
public:
    // m_page may be null; find() then returns null and every action becomes a no-op.
    PageDriver(SettingsWindow &settings, int node) : m_settings(settings), m_page(settings.page(node)), m_node(node) {}

    void tick(const Keys::Bool &key, bool on) const
    {
        // click() rather than setChecked() so clicked handlers run too; since a click toggles, it
        // is issued only when the state differs.
        if (auto *box = find<QCheckBox>(key.name); box && box->isChecked() != on)
            box->click();
    }
    void choose(const Keys::Bool &key) const
    {
        // An unchecked choice is clicked, which checks it; an already checked one is left alone.
        if (auto *choice = find<QRadioButton>(key.name); choice && !choice->isChecked())
            choice->click();
    }
    void set(const Keys::Integer &key, int value) const
    {
        // A spin box with the key's name is preferred, then a slider; if neither exists, nothing
        // happens. Both clamp to their range, so 0 may land on a higher minimum.
        if (auto *box = find<QSpinBox>(key.name))
            box->setValue(value);
        else if (auto *slider = find<QSlider>(key.name))
            slider->setValue(value);
    }
    void press(const QString &buttonName) const
    {
        // QAbstractButton covers push buttons and check boxes alike.
        if (auto *button = find<QAbstractButton>(buttonName))
            button->click();
    }
    // Goes through the window, which ignores node numbers outside its range.
    void accept() const { m_settings.acceptPage(m_node); }

private:
    template <typename T> T *find(const QString &name) const { return m_page ? m_page->findChild<T *>(name) : nullptr; }

    SettingsWindow &m_settings;
    QWidget *m_page;
    int m_node;
};

} // namespace

void resetAllSettings(AppContext &context, SettingsWindow &settings)
{
    using namespace Keys;

    // On this page only the tick happens; no accept for it follows here.
    PageDriver(settings, Nodes::MenuItems).tick(Form::Play, true);
    {
        const PageDriver tray(settings, Nodes::Tray);
        tray.choose(Tray::Visible1);
        tray.tick(Tray::Tray, true);
        tray.tick(Tray::TrayClose, false);
        tray.tick(Tray::Left, false);
        tray.accept();
    }
    {
        const PageDriver misc(settings, Nodes::Misc);
        misc.tick(Form::Effects, false);
        misc.tick(Form::Probel, true);
        misc.tick(Form::Bufer2, false);
        misc.tick(Form::Bufer, false);
        misc.tick(Form::One, false);
        misc.accept();
    }
    {
        const PageDriver saving(settings, Nodes::DocumentSaving);
        saving.tick(Form::AutoSave, false);
        saving.set(Form::AutoSaveMin, 0);
        saving.set(Form::AutoSaveInt, 0);
        saving.tick(Form::MSWord, false);
        // Each folder's reset button is named after its key plus "Default".
        for (const Text *folder : {&Form::QuickSaveDir, &Form::BuferSaveDir, &Form::TransSaveDir})
            saving.press(folder->name + QStringLiteral("Default"));
        saving.accept();
    }
    {
        const PageDriver associations(settings, Nodes::Associations);
        for (const Bool *flag :
             {&Form::RegistryLxd, &Form::RegistryLxs, &Form::RegistryTxt, &Form::RegistryRtf, &Form::RegistryIni})
            associations.tick(*flag, false);
        associations.accept();
    }
    {
        const PageDriver general(settings, Nodes::General);
        general.tick(Form::Expert, false);
        general.set(Form::HintTime, 5);
        general.choose(Form::DragAndDropNew);
        general.choose(Form::HintOnStatusBar);
        general.set(Form::EnterStart, 2);
        general.set(Form::EnterFinish, 2);
        general.tick(Form::SaveShow, false);
        general.accept();
    }
    {
        const PageDriver options(settings, Nodes::DocumentOptions);
        options.tick(Form::Perenos, true);
        options.tick(Form::ReadOnly, false);
        options.tick(Form::Sleep, false);
        options.press(QStringLiteral("MaxLengthReset"));
        options.press(QStringLiteral("SleepReset"));
        options.choose(Form::OpenInR);
        options.accept();
        // Document info is refreshed once the options page has been accepted.
        settings.refreshDocumentInfo();
    }
    {
        const PageDriver view(settings, Nodes::ViewGeneral);
        view.set(Form::AlphaBlend, 255);
        view.tick(Form::StayOnTop, false);
        for (const Bool *shown : {&Form::Info, &Form::Hint, &ToolBar::Visible, &ToolBar::VisibleFile,
                                  &ToolBar::VisibleEdit, &ToolBar::VisibleFormat, &ToolBar::VisibleView})
            view.tick(*shown, true);
        view.accept();
    }
    // The font and sounds pages are reset by their own buttons, with no acceptPage() call here.
    PageDriver(settings, Nodes::ViewFont).press(QStringLiteral("FontReset"));
    settings.resetMenuStyle();
    PageDriver(settings, Nodes::Sounds).press(QStringLiteral("SoundDefaults"));
    {
        const PageDriver paragraph(settings, Nodes::DocumentParagraph);
        // The paragraph switch is turned off before the page's reset button is pressed, and only
        // then is the page accepted.
        paragraph.tick(Form::Abzac, false);
        paragraph.press(QStringLiteral("ParagraphReset"));
        paragraph.accept();
    }
    // Skipped when the hot-keys node holds a page of another class.
    if (auto *hotKeys = qobject_cast<HotKeysPage *>(settings.page(Nodes::HotKeys)))
        hotKeys->acceptDefaults();

    // "Обновить" puts the bands back as they were stored.
    if (CommandRegistry *commands = context.commands)
        commands->action("N163")->trigger();
    // The balloon shows for 10000 ms, that is 10 seconds, and only while a main window exists.
    if (MainWindowControls *main = context.mainWindow) {
        context.platform.tray.showBalloon(QStringLiteral("Поздравляю!"),
                                          QStringLiteral("Все настройки были скинуты на начальные!"), 10000);
        main->timer(3)->start();
        main->timer(2)->stop();
    }
}
