/*
 * Builds the settings window: a tree of nodes on the left and a stack holding one scroll area per
 * page, both ordered by node number, so a stack index is a node number. createPage() keeps typed
 * pointers to the pages the window asks things of. startUp() fills every page from one IniFile in
 * a fixed order and then disables every "Принять". A bottom bar holds defaults, close, and two
 * shared accept buttons that showNode() reveals only on the hot-keys and tool-bar pages. The
 * window registers itself as m_context.options while alive, and most of its remaining methods
 * forward a single option query to the page that owns it.
 */
#include "config/settings/SettingsWindow.h"

#include "base/AppContext.h"
#include "base/MainWindowControls.h"
#include "config/settings/AssociationsPage.h"
#include "config/settings/AutotextPage.h"
#include "config/settings/DocumentInfoPage.h"
#include "config/settings/DocumentOptionsPage.h"
#include "config/settings/FontPage.h"
#include "config/settings/HotKeysPage.h"
#include "config/settings/MenuItemsPage.h"
#include "config/settings/MenuStylePage.h"
#include "config/settings/MiscPage.h"
#include "config/settings/ParagraphPage.h"
#include "config/settings/PasswordPage.h"
#include "config/settings/ProgramInfoPage.h"
#include "config/settings/ResetWindow.h"
#include "config/settings/SavingPage.h"
#include "config/settings/SettingsNodes.h"
#include "config/settings/SoundsPage.h"
#include "config/settings/StatisticsPage.h"
#include "config/settings/TextPage.h"
#include "config/settings/ToolBarPage.h"
#include "config/settings/TrayPage.h"
#include "config/settings/ViewPage.h"
#include "documents/Document.h"
#include "ui/PopUpHints.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Nodes = SettingsNodes;

SettingsWindow::SettingsWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form3"), QStringLiteral("Настройка - Lettrix"))
{
    // Other code reaches this window through the context; the destructor clears the slot only if
    // it still points here.
    m_context.options = this;
    resize(820, 600);
    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setFixedWidth(170);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("Pages"));
    // Pages are added in node order, which keeps stack index equal to node and lets currentNode()
    // return the stack index.
    for (int node = 0; node < Nodes::Count; ++node) {
        // createPage() also sets the typed page pointers, which startUp() and the forwarding
        // methods dereference.
        m_pages[node] = createPage(node);
        auto *scroll = new QScrollArea(m_stack);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(m_pages[node]);
        m_stack->addWidget(scroll);
    }
    createTree();
    body->addWidget(m_tree);
    body->addWidget(m_stack, 1);
    layout->addLayout(body, 1);
    // The bottom bar must exist before startUp(): selectNode() there reaches showNode(), which
    // uses both bar accept buttons.
    createBottomBar(layout);
    startUp();
}

SettingsWindow::~SettingsWindow()
{
    if (m_context.options == this)
        m_context.options = nullptr;
}

SettingsPage *SettingsWindow::createPage(int node)
{
    AppContext &c = m_context;
    switch (node) {
    case Nodes::Root:
        return new TextPage(c, node, QStringLiteral("Настройка программы..."));
    case Nodes::General:
        // Pages stored in members are the ones the window queries later; the rest are reachable
        // only through m_pages.
        return m_general = new GeneralPage(c);
    case Nodes::View:
    case Nodes::Document:
    case Nodes::User:
        return new TextPage(c, node, QStringLiteral("Выберите, пожалуйста, вкладку..."));
    case Nodes::ViewGeneral:
        return m_view = new ViewPage(c);
    case Nodes::ViewFont:
        return new FontPage(c);
    case Nodes::ViewMenu:
        return m_menuStyle = new MenuStylePage(c);
    case Nodes::ToolBar:
        return m_toolBar = new ToolBarPage(c);
    case Nodes::DocumentSaving:
        return m_saving = new SavingPage(c);
    case Nodes::DocumentParagraph:
        return m_paragraph = new ParagraphPage(c);
    case Nodes::DocumentAutotext:
        return m_autotext = new AutotextPage(c);
    case Nodes::DocumentOptions:
        return m_documentOptions = new DocumentOptionsPage(c);
    case Nodes::DocumentInfo:
        return m_documentInfo = new DocumentInfoPage(c);
    case Nodes::UserAdd:
        return new PasswordPage(c);
    case Nodes::UserEdit:
        return new TextPage(c, node, QStringLiteral("Данная вкладка находится на стадии разработки..."));
    case Nodes::HotKeys:
        return m_hotKeys = new HotKeysPage(c);
    case Nodes::MenuItems:
        return new MenuItemsPage(c);
    case Nodes::Tray:
        return m_tray = new TrayPage(c);
    case Nodes::Sounds:
        return m_sounds = new SoundsPage(c);
    case Nodes::Statistics:
        return m_statistics = new StatisticsPage(c);
    case Nodes::Misc:
        return m_misc = new MiscPage(c);
    case Nodes::ProgramInfo:
        return m_programInfo = new ProgramInfoPage(c);
    case Nodes::Associations:
        return new AssociationsPage(c);
    default:
        // Every node has its page above.
        return new TextPage(c, node, Nodes::windowCaption(node));
    }
}

void SettingsWindow::createTree()
{
    m_tree->setHeaderHidden(true);
    m_tree->setItemsExpandable(false);
    m_tree->setRootIsDecorated(false);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int node = 0; node < Nodes::Count; ++node) {
        const int up = Nodes::parent(node);
        // m_items[up] must already exist, so every node's parent needs a lower node number.
        auto *item = up < 0 ? new QTreeWidgetItem(m_tree) : new QTreeWidgetItem(m_items[up]);
        item->setText(0, Nodes::caption(node));
        // The node number is stored on the item and read back by the selection handler.
        item->setData(0, Qt::UserRole, node);
        m_items[node] = item;
    }
    m_tree->expandAll();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        // current is null when the selection is cleared; then the shown page stays.
        if (current)
            showNode(current->data(0, Qt::UserRole).toInt());
    });
}

void SettingsWindow::createBottomBar(QBoxLayout *layout)
{
    auto *bar = new QHBoxLayout;
    auto *defaults = new QPushButton(QStringLiteral("По умолчанию"), this);
    defaults->setObjectName(QStringLiteral("DefaultsButton"));
    defaults->setToolTip(QStringLiteral("Сбросить все настройки на начальные"));
    connect(defaults, &QPushButton::clicked, this, [this] {
        // Nothing happens when no reset form has been created; otherwise the form runs modally.
        if (m_context.forms.reset)
            m_context.platform.dialogs.execModal(*m_context.forms.reset);
    });
    m_hotKeyAccept = new QPushButton(QStringLiteral("Принять"), this);
    m_hotKeyAccept->setObjectName(QStringLiteral("HotKeyAccept"));
    m_hotKeyAccept->setToolTip(QStringLiteral("Принять настройки горячих клавиш"));
    m_toolBarAccept = new QPushButton(QStringLiteral("Принять"), this);
    m_toolBarAccept->setObjectName(QStringLiteral("ToolBarAccept"));
    m_toolBarAccept->setToolTip(QStringLiteral("Принять настройки Tool Bar'ов"));
    // The hot-key page writes all its keys whenever it is accepted.
    connect(m_hotKeyAccept, &QPushButton::clicked, this, [this] { m_hotKeys->accept(); });
    // Both bar buttons start hidden; showNode() reveals the one matching the current node.
    m_hotKeyAccept->setVisible(false);
    connect(m_toolBarAccept, &QPushButton::clicked, this, [this] { m_toolBar->accept(); });
    m_toolBarAccept->setVisible(false);
    auto *close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setToolTip(QStringLiteral("Закрыть окно настроек"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(defaults);
    bar->addStretch();
    bar->addWidget(m_hotKeyAccept);
    bar->addWidget(m_toolBarAccept);
    bar->addWidget(close);
    layout->addLayout(bar);
}

void SettingsWindow::startUp()
{
    // One IniFile serves every load below and lives until startUp() returns.
    IniFile ini = m_context.settings.open();
    m_statistics->load(ini);
    m_autotext->load(ini);
    m_sounds->load(ini);
    m_view->load(ini);
    m_documentOptions->load(ini);
    m_saving->load(ini);
    m_tray->load(ini);
    m_misc->load(ini);
    m_general->load(ini);
    m_hotKeys->load(ini);
    m_toolBar->load(ini);
    // Needs the general page loaded first, since expert() is read from it.
    m_toolBar->hideUpdateOutsideExpertMode(m_general->expert());
    m_menuStyle->load(ini);
    // The associations page has no typed pointer, so it is reached by node.
    m_pages[Nodes::Associations]->load(ini);
    m_paragraph->load(ini);
    // The modified flag is saved before applyIndents() and restored afterwards.
    if (m_paragraph->useIndents()) {
        // Giving the empty editor its indents is no change of the document.
        MainWindowControls *main = m_context.mainWindow;
        const bool modified = main && main->document().isModified();
        m_paragraph->applyIndents();
        if (main)
            main->document().setModified(modified);
    }
    // The transparency and the folders are read apart from their pages' load(), here and after the
    // tray has been applied.
    m_view->loadTransparency(ini);
    m_programInfo->load(ini);
    m_autotext->loadTexts();
    m_tray->applyToTray();
    // The window ends on Root; passing through General first means showNode() runs for General
    // once before it.
    selectNode(Nodes::General);
    selectNode(Nodes::Root);
    m_statistics->setThisStart(m_context.clock());
    m_saving->loadFolders(ini);
    // Loading fired change handlers on many pages; disabling every button also clears each page's
    // pending set.
    for (SettingsPage *page : m_pages)
        page->setAcceptEnabled(false);
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    prepareToShow();
    FormWindow::showEvent(event);
}

void SettingsWindow::prepareToShow()
{
    // Font fields and slider are resynced on every show, not only at start.
    m_documentInfo->refreshFontFields();
    m_view->syncSliderFromBar();
    // showNode() sets the title, so mapping it back to a node reselects the last shown page; a
    // negative result leaves the tree untouched.
    const int node = Nodes::nodeForWindowCaption(windowTitle());
    if (node >= 0)
        m_tree->setCurrentItem(m_items[node]);
}

void SettingsWindow::showSettings()
{
    // Pop-up hints as the main window has them.
    if (MainWindowControls *main = m_context.mainWindow)
        setPopUpHints(this, main->popUpHints());
    show();
    raise();
    activateWindow();
}

void SettingsWindow::showPage(int node)
{
    selectNode(node);
    showSettings();
}

void SettingsWindow::selectNode(int node)
{
    if (node < 0 || node >= Nodes::Count)
        return;
    // When the item is already current, currentItemChanged would not fire, so showNode() is called
    // directly.
    if (m_tree->currentItem() == m_items[node])
        showNode(node);
    else
        m_tree->setCurrentItem(m_items[node]);
}

int SettingsWindow::currentNode() const
{
    // Equal to the node number because the stack was filled in node order.
    return m_stack->currentIndex();
}

void SettingsWindow::showNode(int node)
{
    m_stack->setCurrentIndex(node);
    setWindowTitle(Nodes::windowCaption(node));
    // At most one of the two bar accept buttons is visible at a time, and none on other pages.
    m_hotKeyAccept->setVisible(node == Nodes::HotKeys);
    m_toolBarAccept->setVisible(node == Nodes::ToolBar);
    if (node == Nodes::DocumentInfo)
        refreshDocumentInfo();
}

void SettingsWindow::acceptPage(int node)
{
    // Out-of-range nodes are ignored, as acceptEnabled() also treats them as disabled.
    if (node >= 0 && node < Nodes::Count)
        m_pages[node]->accept();
}

bool SettingsWindow::acceptEnabled(int node) const
{
    return node >= 0 && node < Nodes::Count && m_pages[node]->acceptEnabled();
}

void SettingsWindow::refreshDocumentInfo()
{
    m_documentInfo->refreshFontFields();
    m_documentInfo->refreshFileHealth();
}

void SettingsWindow::resetMenuStyle()
{
    m_menuStyle->resetMenuStyle();
}

void SettingsWindow::probelSetElsewhere(bool on)
{
    m_misc->followProbel(on);
}

void SettingsWindow::runExitSteps()
{
    {
        // Names and user line are written in a block, so their IniFile is destroyed before the
        // texts are saved.
        IniFile ini = m_context.settings.open();
        m_autotext->writeNames(ini);
        m_programInfo->writeUserLine(ini);
    }
    QStringList errors;
    // Every error message collected is joined into one notice, separated by '\r'.
    if (!m_autotext->saveTexts(&errors))
        m_context.platform.dialogs.notify(MessageKind::Error, errors.join(QLatin1Char('\r')));
    // No earlier text stays on the clipboard once the program is gone.
    if (clearClipboardAtExit())
        m_context.platform.clipboard.setText(QStringLiteral(" "));
}

bool SettingsWindow::effects() const
{
    // From here on, each accessor forwards to a page pointer set by createPage(), so all of them
    // depend on the constructor having run.
    return m_misc->effects();
}
bool SettingsWindow::saveShow() const
{
    return m_general->saveShow();
}
bool SettingsWindow::sleepMode() const
{
    return m_documentOptions->sleepMode();
}
int SettingsWindow::sleepAlphaBlendValue() const
{
    return m_documentOptions->sleepAlphaBlendValue();
}
int SettingsWindow::sleepTime() const
{
    return m_documentOptions->sleepTime();
}
bool SettingsWindow::trayClose() const
{
    return m_tray->trayClose();
}
void SettingsWindow::setTrayClose(bool on)
{
    m_tray->setTrayClose(on);
}
bool SettingsWindow::trayMinimize() const
{
    return m_tray->trayMinimize();
}
bool SettingsWindow::trayLeftClick() const
{
    return m_tray->trayLeftClick();
}
int SettingsWindow::trayPlace() const
{
    return m_tray->trayPlace();
}
bool SettingsWindow::loadDirectly() const
{
    return m_documentOptions->loadDirectly();
}
SettingsWindow::DropMode SettingsWindow::dropMode() const
{
    return m_general->dropMode();
}
int SettingsWindow::enterStart() const
{
    return m_general->enterStart();
}
int SettingsWindow::enterFinish() const
{
    return m_general->enterFinish();
}
QString SettingsWindow::quickSaveDir() const
{
    return m_saving->quickSaveDir();
}
QString SettingsWindow::buferSaveDir() const
{
    return m_saving->buferSaveDir();
}
QString SettingsWindow::transSaveDir() const
{
    return m_saving->transSaveDir();
}
bool SettingsWindow::clearClipboardAtExit() const
{
    return m_misc->clearClipboardAtExit();
}
bool SettingsWindow::autoCopySelection() const
{
    return m_misc->autoCopySelection();
}
bool SettingsWindow::probel() const
{
    return m_misc->probel();
}
QString SettingsWindow::maxLengthText() const
{
    return m_documentOptions->maxLengthText();
}
void SettingsWindow::setMaxLengthText(const QString &text)
{
    m_documentOptions->setMaxLengthText(text);
}
void SettingsWindow::fillEmptyMaxLength()
{
    m_documentOptions->fillEmptyMaxLength();
}
bool SettingsWindow::soundClick() const
{
    return m_sounds->soundClick();
}
QString SettingsWindow::soundClickFile() const
{
    return m_sounds->soundClickFile();
}
bool SettingsWindow::soundExit() const
{
    return m_sounds->soundExit();
}
QString SettingsWindow::soundExitFile() const
{
    return m_sounds->soundExitFile();
}
int SettingsWindow::transparency() const
{
    return m_view->transparency();
}
bool SettingsWindow::expert() const
{
    return m_general->expert();
}
bool SettingsWindow::msWord() const
{
    return m_saving->msWord();
}
bool SettingsWindow::autoSave() const
{
    return m_saving->autoSave();
}
int SettingsWindow::autoSaveMinutes() const
{
    return m_saving->autoSaveMinutes();
}
int SettingsWindow::autoSaveSeconds() const
{
    return m_saving->autoSaveSeconds();
}
int SettingsWindow::hintTime() const
{
    return m_general->hintTime();
}
SettingsWindow::HintMode SettingsWindow::hintMode() const
{
    return m_general->hintMode();
}
bool SettingsWindow::wordWrap() const
{
    return m_documentOptions->wordWrap();
}
bool SettingsWindow::readOnly() const
{
    return m_documentOptions->readOnly();
}
bool SettingsWindow::oneCopy() const
{
    return m_misc->oneCopy();
}
QString SettingsWindow::autoTextName(int slot) const
{
    // The slot is passed on unchecked; the autotext page decides what a slot outside its range
    // gives.
    return m_autotext->name(slot);
}
QString SettingsWindow::autoTextContent(int slot) const
{
    return m_autotext->content(slot);
}
void SettingsWindow::counterChanged(const QString &key)
{
    // The statistics page receives the counter key as given.
    m_statistics->counterChanged(key);
}
QString SettingsWindow::counter(const QString &key) const
{
    // Returns the counter as the statistics page shows it, not a number.
    return m_statistics->shown(key);
}
void SettingsWindow::setUserLineVisible(bool visible)
{
    m_programInfo->setUserLineVisible(visible);
}
bool SettingsWindow::userLineVisible() const
{
    return m_programInfo->userLineVisible();
}
