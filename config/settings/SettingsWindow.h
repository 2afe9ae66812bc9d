#pragma once

#include "base/FormWindow.h"
#include "base/LiveOptions.h"
#include "config/settings/GeneralPage.h"

#include <QString>

#include <array>

class AutotextPage;
class DocumentInfoPage;
class DocumentOptionsPage;
class HotKeysPage;
class MenuStylePage;
class MiscPage;
class ParagraphPage;
class ProgramInfoPage;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SavingPage;
class SettingsPage;
class SoundsPage;
class StatisticsPage;
class ToolBarPage;
class TrayPage;
class ViewPage;

// `TForm3`, "Настройка - Lettrix": the settings window and the program's
// live option store. Other windows ask it through these queries instead of
// re-reading Settings.ini; each answers from the page's controls as they are
// now, and is named after the key behind it. The pages live in
// config/settings/; this class is the frame: the tree, the bottom bar and
// the window's creation, showing, closing and destruction.
class SettingsWindow : public FormWindow, public LiveOptions
{
    Q_OBJECT
public:
    explicit SettingsWindow(AppContext &context);
    ~SettingsWindow() override;

    bool effects() const override;              // Effects
    bool saveShow() const override;             // SaveShow: no balloon after an autosave
    bool sleepMode() const override;            // Sleep
    int sleepAlphaBlendValue() const override;  // SleepAlphaBlendValue
    int sleepTime() const override;             // SleepTime, ms
    bool trayClose() const override;            // [Tray] TrayClose
    void setTrayClose(bool on) override;        // the tray menu's "Выход" turns it off
    bool trayMinimize() const override;         // [Tray] Tray
    bool trayLeftClick() const override;        // [Tray] Left
    int trayPlace() const override;             // 1..3: [Tray] Visible1..Visible3
    bool loadDirectly() const override;         // OpenInR ("Напрямую")
    DropMode dropMode() const override;         // "Drag and Drop ..."
    int enterStart() const override;            // EnterStart
    int enterFinish() const override;           // EnterFinish
    QString quickSaveDir() const override;      // QuickSaveDir, ends with "/"
    QString buferSaveDir() const override;      // BuferSaveDir, ends with "/"
    QString transSaveDir() const override;      // TransSaveDir, ends with "/"
    bool clearClipboardAtExit() const override; // Bufer
    bool autoCopySelection() const override;    // Bufer2
    bool probel() const override;               // Probel
    // MaxLength: the field's text, "0" when it was left empty.
    QString maxLengthText() const override;
    void setMaxLengthText(const QString &text) override;
    void fillEmptyMaxLength() override;
    bool soundClick() const override;                 // SoundClick
    QString soundClickFile() const override;          // SoundClickFile
    bool soundExit() const override;                  // SoundExit
    QString soundExitFile() const override;           // SoundExitFile
    int transparency() const override;                // the slider, 55..255 (AlphaBlend)
    bool expert() const override;                     // Expert
    bool msWord() const override;                     // MSWord ("Принцип MS Word'а")
    bool autoSave() const override;                   // AutoSave
    int autoSaveMinutes() const override;             // AutoSaveMin
    int autoSaveSeconds() const override;             // AutoSaveInt
    int hintTime() const override;                    // HintTime, seconds
    HintMode hintMode() const override;               // HintOnStatusBar / HintStandart / HintAll
    bool wordWrap() const override;                   // Perenos
    bool readOnly() const override;                   // ReadOnly
    bool oneCopy() const override;                    // One
    QString autoTextName(int slot) const override;    // AutoText1..6, slot 1..6
    QString autoTextContent(int slot) const override; // Files/Text1..6.lxd, lines joined by "\n"
    // A statistics counter of [Form] grew somewhere: show the stored value.
    void counterChanged(const QString &key) override;
    // What the statistics page shows for a counter or date key.
    QString counter(const QString &key) const;
    // The information page's "Пользователь: " line (HintE).
    void setUserLineVisible(bool visible) override;
    bool userLineVisible() const;

    // Shows the window on the page shown last ("Настройка...").
    void showSettings() override;
    // Shows the window on one page (the paragraph command, the custom items).
    void showPage(int node) override;
    void selectNode(int node);
    int currentNode() const;
    // The page of a node, for the reset that drives its controls.
    SettingsPage *page(int node) const { return node >= 0 && node < int(m_pages.size()) ? m_pages[node] : nullptr; }
    // A page's "Принять", as the reset drives it. Nothing for pages without one.
    void acceptPage(int node);
    bool acceptEnabled(int node) const;
    // The document-information page's two "Обновить".
    void refreshDocumentInfo();
    // The menu-style page's part of the reset to defaults: the first style
    // applied and remembered.
    void resetMenuStyle();
    // The formats window changed and stored "Пробел до...".
    void probelSetElsewhere(bool on) override;

    void runExitSteps() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SettingsPage *createPage(int node);
    void createTree();
    void createBottomBar(class QBoxLayout *layout);
    void startUp();
    void prepareToShow();
    void showNode(int node);

    QTreeWidget *m_tree = nullptr;
    QStackedWidget *m_stack = nullptr;
    std::array<SettingsPage *, 24> m_pages{};
    std::array<QTreeWidgetItem *, 24> m_items{};
    QPushButton *m_hotKeyAccept = nullptr;
    HotKeysPage *m_hotKeys = nullptr;
    QPushButton *m_toolBarAccept = nullptr;
    ToolBarPage *m_toolBar = nullptr;
    MenuStylePage *m_menuStyle = nullptr;

    GeneralPage *m_general = nullptr;
    ViewPage *m_view = nullptr;
    SavingPage *m_saving = nullptr;
    ParagraphPage *m_paragraph = nullptr;
    AutotextPage *m_autotext = nullptr;
    DocumentOptionsPage *m_documentOptions = nullptr;
    DocumentInfoPage *m_documentInfo = nullptr;
    TrayPage *m_tray = nullptr;
    SoundsPage *m_sounds = nullptr;
    StatisticsPage *m_statistics = nullptr;
    MiscPage *m_misc = nullptr;
    ProgramInfoPage *m_programInfo = nullptr;
};
