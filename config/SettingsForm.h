#pragma once

#include "app/FormWindow.h"
#include "config/settings/GeneralPage.h"

#include <QString>

#include <array>

class AutotextPage;
class DocumentInfoPage;
class DocumentOptionsPage;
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
class TrayPage;
class ViewPage;

// `TForm3`, "Настройка - Lettrix": the settings window and the program's
// live option store. Other windows ask it through these queries instead of
// re-reading Settings.ini; each answers from the page's controls as they are
// now, and is named after the key behind it. The pages live in
// config/settings/; this class is the frame: the tree, the bottom bar and
// the window's creation, showing, closing and destruction.
class TForm3 : public FormWindow
{
    Q_OBJECT
public:
    using DropMode = GeneralPage::DropMode;
    using HintMode = GeneralPage::HintMode;

    explicit TForm3(AppContext &context);
    ~TForm3() override;

    bool effects() const;                        // Effects
    bool saveShow() const;                       // SaveShow: no balloon after an autosave
    bool sleepMode() const;                      // Sleep
    int sleepAlphaBlendValue() const;            // SleepAlphaBlendValue
    int sleepTime() const;                       // SleepTime, ms
    bool trayClose() const;                      // [Tray] TrayClose
    void setTrayClose(bool on);                  // the tray menu's "Выход" turns it off
    bool trayMinimize() const;                   // [Tray] Tray
    bool trayLeftClick() const;                  // [Tray] Left
    int trayPlace() const;                       // 1..3: [Tray] Visible1..Visible3
    bool loadDirectly() const;                   // OpenInR ("Напрямую")
    DropMode dropMode() const;                   // "Drag and Drop ..."
    int enterStart() const;                      // EnterStart
    int enterFinish() const;                     // EnterFinish
    QString quickSaveDir() const;                // QuickSaveDir, ends with "/"
    QString buferSaveDir() const;                // BuferSaveDir, ends with "/"
    QString transSaveDir() const;                // TransSaveDir, ends with "/"
    bool clearClipboardAtExit() const;           // Bufer
    bool autoCopySelection() const;              // Bufer2
    bool probel() const;                         // Probel
    // MaxLength: the field's text, "0" when it was left empty.
    QString maxLengthText() const;
    void setMaxLengthText(const QString &text);
    bool soundClick() const;                     // SoundClick
    QString soundClickFile() const;              // SoundClickFile
    bool soundExit() const;                      // SoundExit
    QString soundExitFile() const;               // SoundExitFile
    int transparency() const;                    // the slider, 55..255 (AlphaBlend)
    bool expert() const;                         // Expert
    bool msWord() const;                         // MSWord ("Принцип MS Word'а")
    bool autoSave() const;                       // AutoSave
    int autoSaveMinutes() const;                 // AutoSaveMin
    int autoSaveSeconds() const;                 // AutoSaveInt
    int hintTime() const;                        // HintTime, seconds
    HintMode hintMode() const;                   // HintOnStatusBar / HintStandart / HintAll
    bool wordWrap() const;                       // Perenos
    bool readOnly() const;                       // ReadOnly
    bool oneCopy() const;                        // One
    QString autoTextName(int slot) const;        // AutoText1..6, slot 1..6
    QString autoTextContent(int slot) const;     // Files/Text1..6.lxd, lines joined by "\n"
    // A statistics counter of [Form] grew somewhere: show the stored value.
    void counterChanged(const QString &key);
    // What the statistics page shows for a counter or date key.
    QString counter(const QString &key) const;
    // The information page's "Пользователь: " line (HintE).
    void setUserLineVisible(bool visible);
    bool userLineVisible() const;

    // Shows the window on the page shown last ("Настройка...").
    void showSettings();
    // Shows the window on one page (the paragraph command, the custom items).
    void showPage(int node);
    void selectNode(int node);
    int currentNode() const;
    // A page's "Принять", as the reset drives it. Nothing for pages without one.
    void acceptPage(int node);
    bool acceptEnabled(int node) const;
    // The document-information page's two "Обновить".
    void refreshDocumentInfo();
    // The main window's check item was clicked (N19, N226, N51, N229,
    // N231..N234, N20, N50): its box follows and that page has nothing to accept.
    void menuItemToggled(const QString &item, bool on);
    // The formats window changed and stored "Пробел до...".
    void probelSetElsewhere(bool on);

    void FormDestroy() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    SettingsPage *createPage(int node);
    void createTree();
    void createBottomBar(class QBoxLayout *layout);
    void FormCreate();
    void FormShow();
    void showNode(int node);

    QTreeWidget *m_tree = nullptr;
    QStackedWidget *m_stack = nullptr;
    std::array<SettingsPage *, 24> m_pages{};
    std::array<QTreeWidgetItem *, 24> m_items{};
    QPushButton *m_hotKeyAccept = nullptr;
    QPushButton *m_toolBarAccept = nullptr;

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
