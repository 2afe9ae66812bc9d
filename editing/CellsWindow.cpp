/*
 * Builds the internal clipboard window: a tab per cell with a text view, an information tab with
 * each cell's line count, file and fill date, and buttons that clear one cell or all of them. The
 * window owns the ClipboardCells model, and the model's changed signal drives showCell, which
 * refreshes that cell's view, line count and date. CellCommands is created only when the command
 * registry and main window exist; without it, the clear buttons and the open command do nothing.
 * Only cell 1 can be edited, through its Accept and Refresh buttons. runExitSteps writes the fill
 * dates back to the settings.
 */
#include "editing/CellsWindow.h"

#include "base/AppContext.h"
#include "base/CommandRegistry.h"
#include "base/MainWindowControls.h"
#include "documents/FileText.h"
#include "editing/CellCommands.h"
#include "editing/WindowOpening.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Every button gets one text as both tooltip and status tip, and autoDefault off, so focusing it
// does not make it the default button for Enter.
QPushButton *makeButton(QWidget *parent, const QString &caption, const QString &hint, const QString &name)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    button->setAutoDefault(false);
    return button;
}

// Object names such as numbered("Cell", 3) = "Cell3".
QString numbered(const char *name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

} // namespace

CellsWindow::CellsWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form10"), QStringLiteral("Внутренний буфер обмена")),
      m_cells(context.folder, context.platform.dialogs, context.clock)
{
    resize(460, 330);
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    // The cell tabs come first, then the information tab at index Count.
    for (int n = 1; n <= ClipboardCells::Count; ++n)
        tabs->addTab(buildCellTab(n), QStringLiteral("Ячейка №") + QString::number(n));
    tabs->addTab(buildInformationTab(), QStringLiteral("Информация... "));
    layout->addWidget(tabs);

    auto *bottom = new QHBoxLayout;
    QPushButton *clearAll =
        makeButton(this, QStringLiteral("Очистить буфер"), QStringLiteral("Полностью очистить внутренний буфер обмена"),
                   QStringLiteral("ClearAllCells"));
    QPushButton *back = makeButton(this, QStringLiteral("Вернуться"),
                                   QStringLiteral("Вернуться к главному окну программы"), QStringLiteral("Back"));
    bottom->addWidget(clearAll);
    bottom->addStretch();
    bottom->addWidget(back);
    layout->addLayout(bottom);
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    // Connected before load, so any change that the first load reports reaches showCell.
    connect(&m_cells, &ClipboardCells::changed, this, &CellsWindow::showCell);
    m_cells.load();
    // The fill dates come from the settings after the cells' texts are loaded from their files.
    m_cells.readDates(context.settings.open());

    // The window comes after the main window: its document and commands exist.
    if (CommandRegistry *registry = context.commands; registry && context.mainWindow) {
        m_commands = new CellCommands(*registry, m_cells, context.mainWindow->document(), context.platform.dialogs,
                                      context.settings);
        m_commands->showPreviewsOfFilledCells();
        // The menu item opens this window; it is bound only when the commands exist.
        registry->bind("N133", this, [this] { open(); });
        // Without commands, the "Очистить буфер" button stays unconnected.
        connect(clearAll, &QPushButton::clicked, m_commands, &CellCommands::clearAllCells);
    }
}

QWidget *CellsWindow::buildCellTab(int n)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *view = new QTextEdit(page);
    view->setObjectName(numbered("Cell", n));
    view->setAcceptRichText(false);
    // Cell 1 may be edited here and its edit accepted into the cell.
    view->setReadOnly(n != 1);
    layout->addWidget(view);
    // m_views, m_lineCounts and m_dates are indexed n - 1, so cell 1 is at index 0.
    m_views[n - 1] = view;
    if (n == 1) {
        auto *buttons = new QHBoxLayout;
        m_accept = makeButton(page, QStringLiteral("Принять"), QStringLiteral("Принять изменения в ячейке №1"),
                              QStringLiteral("AcceptCell1"));
        // Disabled until the view's first edit sets the modified flag.
        m_accept->setEnabled(false);
        QPushButton *refresh = makeButton(page, QStringLiteral("Обновить"), QStringLiteral("Обновить ячейку №1"),
                                          QStringLiteral("RefreshCell1"));
        buttons->addWidget(m_accept);
        buttons->addWidget(refresh);
        buttons->addStretch();
        layout->addLayout(buttons);
        // Enabled exactly while the view holds an edit not yet accepted.
        connect(view->document(), &QTextDocument::modificationChanged, m_accept, &QWidget::setEnabled);
        connect(m_accept, &QPushButton::clicked, this, &CellsWindow::acceptCell1);
        // Reloads cell 1 from its file, then clears the modified flag, which disables Accept
        // through modificationChanged.
        connect(refresh, &QPushButton::clicked, this, [this] {
            m_cells.load(1);
            m_views[0]->document()->setModified(false);
        });
    }
    return page;
}

QWidget *CellsWindow::buildInformationTab()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    for (int n = 1; n <= ClipboardCells::Count; ++n) {
        auto *group = new QGroupBox(QStringLiteral("Ячейка №") + QString::number(n) + QStringLiteral(":"), page);
        group->setObjectName(numbered("CellInfo", n));
        auto *form = new QFormLayout(group);
        m_lineCounts[n - 1] = new QLabel(group);
        m_lineCounts[n - 1]->setObjectName(numbered("LineCount", n));
        m_dates[n - 1] = new QLabel(group);
        m_dates[n - 1]->setObjectName(numbered("FillDate", n));
        form->addRow(QStringLiteral("Количество строк:"), m_lineCounts[n - 1]);
        form->addRow(QStringLiteral("Файл:"), new QLabel(ClipboardCells::fileName(n), group));
        form->addRow(QStringLiteral("Дата создания:"), m_dates[n - 1]);
        QPushButton *clear =
            makeButton(group, QStringLiteral("Очистить"),
                       QStringLiteral("Очистить ") + cellOrdinal(n) + QStringLiteral(" ячейку буфера обмена"),
                       numbered("ClearCell", n));
        form->addRow(clear);
        connect(clear, &QPushButton::clicked, this, [this, n] {
            if (m_commands)
                m_commands->clearCell(n);
        });
        // Two columns: cell n sits at row (n - 1) / 2, column (n - 1) % 2, so cell 7 lands at row
        // 3, column 0.
        grid->addWidget(group, (n - 1) / 2, (n - 1) % 2);
    }
    return page;
}

void CellsWindow::showCell(int n)
{
    QTextEdit *view = m_views[n - 1];
    const QString text = m_cells.text(n);
    // The raw text is compared in the same line form the cell holds, so a view that already
    // matches, as after acceptCell1, is not reset and keeps its cursor.
    if (linesFromRawText(view->document()->toRawText()) != text)
        view->setPlainText(text);
    // Clearing the flag here also disables Accept for cell 1.
    view->document()->setModified(false);
    m_lineCounts[n - 1]->setText(QString::number(m_cells.lineCount(n)));
    m_dates[n - 1]->setText(m_cells.fillDate(n));
}

void CellsWindow::acceptCell1()
{
    QTextEdit *view = m_views[0];
    // The view's raw text is converted with linesFromRawText, the form showCell compares against.
    m_cells.replaceText(1, linesFromRawText(view->document()->toRawText()));
    view->document()->setModified(false);
}

void CellsWindow::open()
{
    EditingWindows::open(m_context, this, QStringLiteral("Запуск утилиты \"Внутренний буфер обмена\""));
}

void CellsWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // Every showing by the program reads the cells from their files again;
    // the menu captions stay as they are.
    if (!event->spontaneous())
        m_cells.load();
}

void CellsWindow::runExitSteps()
{
    IniFile ini = m_context.settings.open();
    m_cells.writeDates(ini);
}
