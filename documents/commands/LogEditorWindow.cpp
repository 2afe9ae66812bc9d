/*
 * Builds the log editor: one tab per log, each holding a text area, refresh, apply and clear
 * buttons and a keep switch, plus an information tab of file-status and line-count labels. Each
 * area is wrapped in a PlainTextLogArea and handed, with the log files, dialogs and tray, to a
 * LogKeeper that holds the rules; the window forwards clicks to it and copies its state into the
 * buttons and labels. Pages must exist before the keeper is made, since it takes pointers to their
 * areas. Switches are read from settings in the constructor and written back in runExitSteps; a
 * real show calls the keeper's show and a close of a visible window calls its close.
 */
#include "documents/commands/LogEditorWindow.h"

#include "base/AppContext.h"
#include "ui/TextAreaMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Fixed captions and wrap choice for each log, looked up by LogId.
struct PageDesign
{
    const char16_t *title;
    const char16_t *keepHint;
    bool wraps; // the main log's area has a vertical scroll bar only
};

const PageDesign &pageDesign(LogId log)
{
    static const PageDesign pages[] = {
        {u"Основной лог", u"Вести основной лог...", true},
        {u"Лог открытий", u"Вести лог открытий...", false},
        {u"Лог сохранений", u"Вести лог сохранений...", false},
    };
    // int(log) is the index, so the table must follow LogId's order.
    return pages[int(log)];
}

QString numbered(const char *name, int number)
{
    // Example: numbered("logArea", 2) gives "logArea2".
    return QLatin1String(name) + QString::number(number);
}

QPushButton *button(const QString &caption, const QString &objectName, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    // Enter belongs to the text areas; it must never clear a log by accident.
    b->setAutoDefault(false);
    return b;
}

// The page's area as the log logic sees it.
class PlainTextLogArea final : public LogArea
{
public:
    // The edit is not owned here; it belongs to its page's widget tree.
    explicit PlainTextLogArea(QPlainTextEdit *edit) : m_edit(edit) {}

    QString text() const override { return m_edit->toPlainText(); }
    void setText(const QString &text) override { m_edit->setPlainText(text); }
    // Asks the document directly rather than building the whole text, which can be large.
    bool isEmpty() const override { return m_edit->document()->isEmpty(); }
    int lineCount() const override
    {
        const QTextDocument *document = m_edit->document();
        // An empty last line is where the caret goes after the last line end.
        return document->blockCount() - (document->lastBlock().length() <= 1 ? 1 : 0);
    }
    // The hint is shown as the edit's tooltip.
    void setHint(const QString &hint) override { m_edit->setToolTip(hint); }

private:
    QPlainTextEdit *m_edit;
};

// Loading a log of tens of megabytes takes seconds.
class BusyCursor
{
public:
    // The override cursor is pushed for this object's lifetime and popped in the destructor, also
    // during stack unwinding. Copying is disabled so the cursor is popped exactly once.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

void setLineColor(QLabel *label, bool found)
{
    QPalette palette = label->palette();
    // Green for a file that was found, red otherwise.
    palette.setColor(QPalette::WindowText, found ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));
    label->setPalette(palette);
}

} // namespace

LogEditorWindow::LogEditorWindow(AppContext &context)
    : FormWindow(context, QStringLiteral("Form12"), QStringLiteral("Редактор логов"))
{
    resize(560, 440);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    QPushButton *back = button(QStringLiteral("Вернуться"), QStringLiteral("returnButton"), this);
    back->setToolTip(QStringLiteral("Вернуться к главному окну программы"));
    // Goes through close(), so closeEvent's steps run.
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    m_clearAll = button(QStringLiteral("Очистить все логи..."), QStringLiteral("clearAllButton"), this);
    m_clearAll->setToolTip(QStringLiteral("Полностью очистить все логи..."));
    top->addWidget(back);
    top->addWidget(m_clearAll);
    top->addStretch();
    layout->addLayout(top);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pages"));
    layout->addWidget(m_tabs);

    // Raw pointers for the keeper; m_areas keeps ownership. m_keeper is declared after m_areas and
    // is therefore destroyed first, so it never outlives the areas it points to.
    std::array<LogArea *, 3> areas{};
    for (LogId log : kAllLogs) {
        // createLogPage fills m_pages for this log, so area(log) is valid on the next line.
        m_tabs->addTab(createLogPage(log), QString::fromUtf16(pageDesign(log).title));
        m_areas[int(log)] = std::make_unique<PlainTextLogArea>(area(log));
        areas[int(log)] = m_areas[int(log)].get();
    }
    m_informationPage = createInformationPage();
    m_tabs->addTab(m_informationPage, QStringLiteral("Информация"));

    m_keeper = std::make_unique<LogKeeper>(LogFiles(m_context.folder), areas, m_context.platform.dialogs,
                                           m_context.platform.tray);
    // Switches come from settings before the checkboxes are set from them.
    m_keeper->setSwitches(LogSwitches::read(m_context.settings.open()));
    for (LogId log : kAllLogs) {
        Page &page = m_pages[int(log)];
        // Blocking signals keeps setChecked from firing toggled, which would call the keeper's
        // toggle as if the user had flipped the switch.
        const QSignalBlocker blocker(page.keep);
        page.keep->setChecked(m_keeper->switches().isOn(log));
    }
    // Button states depend on the switches just loaded.
    updateButtons();

    connect(m_clearAll, &QPushButton::clicked, this, [this] { m_keeper->clearAll(); });
    // The information page is refreshed each time it is selected, not only by its own button.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_informationPage)
            refreshInformation();
    });
}

LogEditorWindow::~LogEditorWindow() = default;

QWidget *LogEditorWindow::createLogPage(LogId log)
{
    // Names are 1-based: log 0 gets logArea1, refreshButton1 and so on.
    const int number = int(log) + 1;
    auto *widget = new QWidget(m_tabs);
    auto *layout = new QVBoxLayout(widget);
    Page &page = m_pages[int(log)];

    page.area = new QPlainTextEdit(widget);
    page.area->setObjectName(numbered("logArea", number));
    page.area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The main log wraps at the widget width with no horizontal bar; the others keep lines
    // unwrapped and always show both scroll bars.
    if (pageDesign(log).wraps) {
        page.area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        page.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        page.area->setLineWrapMode(QPlainTextEdit::NoWrap);
        page.area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    // Adds the shared text-area context menu, using the platform clipboard.
    attachTextAreaMenu(page.area, m_context.platform.clipboard);
    layout->addWidget(page.area);

    auto *row = new QHBoxLayout;
    page.refresh = button(QStringLiteral("Обновить"), numbered("refreshButton", number), widget);
    page.apply = button(QStringLiteral("Принять"), numbered("applyButton", number), widget);
    page.clear = button(QStringLiteral("Очистить"), numbered("clearButton", number), widget);
    page.keep = new QCheckBox(QStringLiteral("Вести лог..."), widget);
    page.keep->setObjectName(numbered("keepLog", number));
    page.keep->setToolTip(QString::fromUtf16(pageDesign(log).keepHint));
    row->addWidget(page.refresh);
    row->addWidget(page.apply);
    row->addWidget(page.clear);
    row->addStretch();
    row->addWidget(page.keep);
    layout->addLayout(row);

    connect(page.refresh, &QPushButton::clicked, this, [this, log] {
        const BusyCursor busy;
        m_keeper->refresh(log);
    });
    connect(page.apply, &QPushButton::clicked, this, [this, log] { m_keeper->apply(log); });
    connect(page.clear, &QPushButton::clicked, this, [this, log] { m_keeper->clear(log); });
    // The busy cursor ends in its own scope before updateButtons, because switching a log can
    // change which of its buttons the keeper enables.
    connect(page.keep, &QCheckBox::toggled, this, [this, log](bool on) {
        {
            const BusyCursor busy;
            m_keeper->toggle(log, on);
        }
        updateButtons();
    });
    return widget;
}

QWidget *LogEditorWindow::createInformationPage()
{
    auto *widget = new QWidget(m_tabs);
    widget->setObjectName(QStringLiteral("informationPage"));
    auto *layout = new QVBoxLayout(widget);
    auto *group = new QGroupBox(QStringLiteral("Информация о файлах:"), widget);
    auto *lines = new QVBoxLayout(group);
    lines->addWidget(new QLabel(QStringLiteral("Работоспособность файлов:"), group));
    // Six file lines and three count lines; refreshInformation fills as many as the keeper
    // supplies, up to these counts.
    for (int k = 1; k <= 6; ++k) {
        auto *line = new QLabel(group);
        line->setObjectName(numbered("fileLine", k));
        lines->addWidget(line);
        m_fileLines << line;
    }
    lines->addWidget(new QLabel(QStringLiteral("Статистика:"), group));
    for (int k = 1; k <= 3; ++k) {
        auto *line = new QLabel(group);
        line->setObjectName(numbered("countLine", k));
        lines->addWidget(line);
        m_countLines << line;
    }
    lines->addStretch();
    layout->addWidget(group);

    QPushButton *refresh = button(QStringLiteral("Обновить"), QStringLiteral("informationRefreshButton"), widget);
    refresh->setToolTip(QStringLiteral("Обновить данные группы (для точности информации)"));
    connect(refresh, &QPushButton::clicked, this, &LogEditorWindow::refreshInformation);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(refresh);
    layout->addLayout(row);
    return widget;
}

void LogEditorWindow::updateButtons()
{
    for (LogId log : kAllLogs) {
        // The keeper decides; the three buttons of a page are enabled or disabled together.
        const bool enabled = m_keeper->buttonsEnabled(log);
        Page &page = m_pages[int(log)];
        page.refresh->setEnabled(enabled);
        page.apply->setEnabled(enabled);
        page.clear->setEnabled(enabled);
    }
    m_clearAll->setEnabled(m_keeper->clearAllEnabled());
}

void LogEditorWindow::refreshInformation()
{
    const QList<LogKeeper::FileLine> files = m_keeper->fileLines();
    // Both limits apply: extra keeper entries are ignored, and labels beyond the keeper's list
    // keep their old text.
    for (qsizetype k = 0; k < files.size() && k < m_fileLines.size(); ++k) {
        m_fileLines[k]->setText(files[k].text);
        setLineColor(m_fileLines[k], files[k].found);
    }
    const QStringList counts = m_keeper->lineCounts();
    for (qsizetype k = 0; k < counts.size() && k < m_countLines.size(); ++k)
        m_countLines[k]->setText(counts[k]);
}

void LogEditorWindow::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    // Coming back from minimised is no new showing.
    if (!event->spontaneous()) {
        const BusyCursor busy;
        m_keeper->show();
    }
}

// When reject is reached while a close is in progress, the base reject runs instead of starting a
// second close.
void LogEditorWindow::reject()
{
    // Escape closes the window the way "Вернуться" does, with its steps.
    if (m_closing)
        FormWindow::reject();
    else
        close();
}

void LogEditorWindow::closeEvent(QCloseEvent *event)
{
    m_closing = true;
    // The keeper is told only if the window was actually on screen.
    if (isVisible())
        m_keeper->close();
    FormWindow::closeEvent(event);
    // Reset so a later Escape starts a full close again.
    m_closing = false;
}

void LogEditorWindow::runExitSteps()
{
    {
        // The IniFile lives in its own scope, so it is destroyed before the keeper's exit step
        // runs.
        IniFile ini = m_context.settings.open();
        m_keeper->switches().write(ini);
    }
    m_keeper->exit();
}
